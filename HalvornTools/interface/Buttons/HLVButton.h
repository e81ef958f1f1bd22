#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <memory>

namespace Engine {
class AudioClip;
}
namespace Engine::UI {
class Button;
}

namespace HalvornTools::UI {

// A press of the button on the same object vibrates (when haptic) and then plays sound (when
// set) through the sound player.
class HLVButton : public Engine::Behaviour {
public:
    bool haptic = false;
    std::shared_ptr<Engine::AudioClip> sound;
    // Kept for templates made by tools; the running game never is in edit mode.
    bool initedInEditMode = false;
    // Taken from the same object on creation.
    Engine::Ref<Engine::UI::Button> button;

    // A new one on the button's object that plays sound on every press.
    static HLVButton* AddTo(Engine::UI::Button& button, std::shared_ptr<Engine::AudioClip> sound);

    void Awake() override;
    // A hook for tools that set the button up outside the running game.
    virtual void InitInEditMode() {}
    virtual void OnPressed();

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::UI
