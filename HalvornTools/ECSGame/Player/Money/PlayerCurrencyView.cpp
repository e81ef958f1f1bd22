/*
 * Runs a money label toward the value a subclass reports through realValue. Update moves
 * shownValue one step with CountToward and hands it to the virtual ShowValue, while Show jumps to
 * a value from which the next Update goes on counting.
 */
#include "HalvornTools/ECSGame/Player/Money/PlayerCurrencyView.h"

#include "HalvornTools/Haptic/Haptic.h"
#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/Utils/UtilsMath.h"
#include "HalvornTools/Utils/UtilsNumbers.h"
#include "HalvornTools/interface/Effects/TweenInTime.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>

namespace HalvornTools::ECSGame::Player::Money {

void PlayerCurrencyView::Awake() { SetCurrencyInstance(); }

std::string PlayerCurrencyView::ToShownMoney(double amount, bool dollarSign)
{
    return HalvornTools::Utils::ToShownMoney(amount, dollarSign);
}

// Called on every frame through ShowValue, so the missing label is logged once per view and not
// once per frame.
bool PlayerCurrencyView::HasLabel(const Engine::Ref<Engine::UI::Text>& label, const char* what)
{
    if (label) return true;
    if (!missingReported_) {
        missingReported_ = true;
        Engine::Debug::LogError(std::string(what) + " label of " + name() + " is not set");
    }
    return false;
}

void PlayerCurrencyView::ShowValue(double value)
{
    if (HasLabel(money, "the money")) money->text = ToShownMoney(value, false);
}

void PlayerCurrencyView::Show(double value)
{
    shownValue = value;
    ShowValue(value);
}

void PlayerCurrencyView::Bump()
{
    HalvornTools::Haptic::Vibrate();
    if (HalvornTools::UI::TweenInTime* tween = moneyIcoTween.Get()) tween->PlayOnce();
}

double PlayerCurrencyView::CountToward(double shown, double real, float speed)
{
    // At speed 10 and a frame of 0.02 s the step is a fifth of the larger value: 100 rises to 150
    // as 130, 150, while a fall from 100 to 0 goes 80, 64 and so on.
    const double maxDelta = std::max(shown, real) * speed * HalvornTools::GameTime::deltaTime();
    return HalvornTools::Utils::MoveTowards(shown, real, maxDelta);
}

void PlayerCurrencyView::Update()
{
    shownValue = CountToward(shownValue, realValue(), addSpeed);
    ShowValue(shownValue);
}

} // namespace HalvornTools::ECSGame::Player::Money
