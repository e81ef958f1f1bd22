/*
 * Feeds the counting label of the base view with the player's amount, and a second label with the
 * income, both read from the current PlayerMoneyController.
 */
#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyView.h"

#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyController.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::ECSGame::Player::Money {

// Replaces the base Awake, so it has to register the base instance as well as its own.
void PlayerMoneyView::Awake()
{
    SetCurrencyInstance();
    moneyInstance_ = Engine::Ref<PlayerMoneyView>(this);
}

double PlayerMoneyView::realValue() const
{
    const PlayerMoneyController* controller = PlayerMoneyController::instance();
    // Reads 0 while no controller is registered, so the view may wake first.
    return controller ? controller->amount() : 0;
}

double PlayerMoneyView::realIncome() const
{
    const PlayerMoneyController* controller = PlayerMoneyController::instance();
    return controller ? controller->income() : 0;
}

void PlayerMoneyView::ShowValue(double value)
{
    if (HasLabel(money, "the money")) money->text = ToShownMoney(value, dollarSign);
}

void PlayerMoneyView::ShowIncome(double value)
{
    // Kept even without a label, because the next counting step starts from it.
    shownIncome = value;
    if (Engine::UI::Text* label = income.Get()) label->text = "+" + ToShownMoney(value, dollarSign) + " /min";
}

void PlayerMoneyView::Show(double value, double incomeValue)
{
    shownValue = value;
    ShowValue(value);
    ShowIncome(incomeValue);
}

void PlayerMoneyView::Update()
{
    PlayerCurrencyView::Update();
    ShowIncome(CountToward(shownIncome, realIncome(), addSpeed));
}

} // namespace HalvornTools::ECSGame::Player::Money
