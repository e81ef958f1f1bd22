/*
 * Shows one booster's level, bonus and price, and reports presses through an event without knowing
 * about coins. SetCurrentValue stores the target level and writes the labels at once, while Update
 * moves the bar towards it frame by frame.
 */
#include "game/meta/Garage/UITuningSlider.h"

#include "HalvornTools/interface/Effects/TweenInTime.h"
#include "game/arena/Settings/Settings.h"
#include "platform/engine/Format.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>

namespace Roadix {

void UITuningSlider::Upgrade()
{
    OnUpgradeClick.Invoke();
    UpgradeEffects();
}

void UITuningSlider::UpgradeEffects()
{
    if (HalvornTools::UI::TweenInTime* tween = buttonTween.Get()) tween->SetEnabled(true);
    if (HalvornTools::UI::TweenInTime* tween = fillTween.Get()) tween->SetEnabled(true);
}

void UITuningSlider::SetMax(int maxValue)
{
    if (Engine::UI::Slider* bar = slider.Get()) bar->SetMaxValue(static_cast<float>(maxValue));
}

void UITuningSlider::Reset()
{
    // The maximum goes first, because SetCurrentValue compares the level with the bar's maximum to
    // decide whether the button stays on.
    SetMax(settings ? settings->generalSettings->tuningMaxLevel : 10);
    SetCurrentValue(0, false);
    SetInteractable(false);
}

void UITuningSlider::SetCurrentValue(int currentValue, bool immediate)
{
    // Set before UpdateLabels, which works out the bonus from it: level 3 with an increment of 5
    // reads "+15%".
    value = static_cast<float>(currentValue);
    Engine::UI::Slider* bar = slider.Get();
    if (immediate && bar) bar->SetValue(value);
    UpdateLabels(settings ? settings->generalSettings->GetPrice(currentValue) : -1);
    if (bar && value >= bar->maxValue()) SetInteractable(false);
}

void UITuningSlider::UpdateLabels(int price)
{
    const float inc = settings ? settings->bonusSettings->boosterUpgradeInc : 0;
    if (Engine::UI::Text* label = upgradeCount.Get()) label->text = Engine::Format("+{0}%", inc * value);
    if (Engine::UI::Text* label = upgradePrice.Get()) label->text = std::to_string(price);
}

void UITuningSlider::SetInteractable(bool interactable)
{
    if (Engine::UI::Button* b = button.Get()) b->SetInteractable(interactable);
}

void UITuningSlider::Update()
{
    Engine::UI::Slider* bar = slider.Get();
    if (!bar || bar->value() == value) return;
    // Smoothstep of the frame time, applied to the remaining gap. At 60 frames a second t is about
    // 0.167 and the bar covers some 7% of the gap; a frame of 0.1 s or longer gives t = 1 and
    // lands on the target.
    const float t = std::clamp(Engine::Time::deltaTime() * 10.0f, 0.0f, 1.0f);
    const float from = bar->value();
    bar->SetValue(from + (value - from) * (3 * t * t - 2 * t * t * t));
}

} // namespace Roadix
