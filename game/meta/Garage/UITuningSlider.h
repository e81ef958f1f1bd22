#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Button;
class Slider;
class Text;
}
namespace HalvornTools::UI {
class TweenInTime;
}

namespace Roadix {

class Settings;

// One booster's row of the tuning panel: the level as an easing bar, the bonus it gives as
// "+n%", the next level's price and the upgrade button.
class UITuningSlider : public Engine::Behaviour {
public:
    // The level the bar moves to.
    float value = 0;
    Engine::Ref<Engine::UI::Text> upgradeCount;
    Engine::Ref<Engine::UI::Text> upgradePrice;
    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<Engine::UI::Button> button;
    // Played on every press, whatever the purchase gives.
    Engine::Ref<HalvornTools::UI::TweenInTime> buttonTween;
    Engine::Ref<HalvornTools::UI::TweenInTime> fillTween;
    Settings* settings = nullptr;
    Engine::Event<> OnUpgradeClick;

    // The row button's click.
    void Upgrade();
    void UpgradeEffects();
    void SetMax(int maxValue);
    // Maximum tuningMaxLevel, level 0 (eased), not pressable.
    void Reset();
    void SetCurrentValue(int currentValue, bool immediate);
    void UpdateLabels(int price);
    void SetInteractable(bool interactable);

    void Update() override;
};

} // namespace Roadix
