#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "game/arena/Game/GameManager.h"
#include "platform/di/Container.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"

#include <algorithm>

namespace Roadix {

// The countdown icon of one booster of the player's car: shown for the booster's duration, its
// ring emptying as the time runs out, gone at the end or as soon as the player has no car.
// Hidden, it leaves its place in the icon row to the others. TBonus is the kind itself: each
// kind has its one instance, which the boosters reach.
template <typename TBonus>
class PowerUpIconViewBase : public HalvornTools::ComponentHasInstance<TBonus>, public Di::IInjectable {
public:
    GameManager* gameManager = nullptr;
    Engine::Ref<Engine::UI::Image> fillingSprite;
    Engine::Ref<Engine::GameObject> activeParent;
    Engine::Ref<Engine::UI::LayoutElement> layoutElement;
    float duration = 0;
    float remainingTime = 0;
    bool isShow = false;

    void Inject(Di::Container& container) override { gameManager = container.TryResolve<GameManager>(); }

    void OnEnable() override { Hide(); }

    void Show(float seconds)
    {
        duration = remainingTime = seconds;
        isShow = true;
        SetShown(true);
        UpdateProgress();
    }

    void Hide()
    {
        isShow = false;
        SetShown(false);
    }

    void Update() override
    {
        remainingTime -= Engine::Time::deltaTime();
        if (!gameManager || !gameManager->playerCar()) remainingTime = -1;
        if (!isShow) return;
        if (remainingTime < 0) Hide();
        else UpdateProgress();
    }

    // The ring's fill: the share of the duration still left.
    void UpdateProgress()
    {
        if (Engine::UI::Image* fill = fillingSprite.Get())
            fill->fillAmount = duration > 0 ? std::clamp(remainingTime / duration, 0.0f, 1.0f) : 0.0f;
    }

protected:
    PowerUpIconViewBase() = default;

private:
    void SetShown(bool shown)
    {
        if (Engine::GameObject* parent = activeParent.Get()) parent->SetActive(shown);
        if (Engine::UI::LayoutElement* element = layoutElement.Get()) element->ignoreLayout = !shown;
    }
};

} // namespace Roadix
