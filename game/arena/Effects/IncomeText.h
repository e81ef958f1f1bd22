#pragma once

#include "platform/di/PlaceholderFactory.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/math/Vector3.h"

namespace Engine::UI {
class Text;
}

namespace Roadix {

// The floating "+N" over eaten food: it flies off in a random direction within
// angleDeviation degrees of straight up (in the plane facing the camera), slows down, fades,
// and destroys itself when its speed is spent (0.6 s with the defaults).
//
// The engine has no text in the world, so the two labels are screen labels on a shared
// overlay canvas that follow the projection of this object's position into the main camera;
// they belong to this component and go with it.
class IncomeText : public Engine::Behaviour {
public:
    static constexpr const char* kTemplateName = "IncomeText";
    // The container's factory: each Create() instantiates the template (under "Effects").
    class Factory : public Di::PlaceholderFactory<IncomeText> {};
    static constexpr const char* kCanvasName = "IncomeTextCanvas";

    Engine::Ref<Engine::UI::Text> text;
    Engine::Ref<Engine::UI::Text> multiplierBadge;
    float Force = 30.0f;
    float breakForce = 50.0f;
    float fadeVelocity = 2.0f;
    float angleDeviation = 160.0f;
    Engine::Vector3 motionVector = Engine::Vector3::up;
    bool animating = true;
    float angle = 0.0f;

    // Starts the flight showing "+amount", with the multiplier badge when badge is set.
    void Animate(int amount, bool badge);

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    // The template the income-text factory instantiates.
    static Engine::Template Template();

private:
    void FollowCamera();
};

} // namespace Roadix
