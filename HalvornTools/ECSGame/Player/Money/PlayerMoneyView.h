#pragma once

#include "HalvornTools/ECSGame/Player/Money/PlayerCurrencyView.h"

namespace HalvornTools::ECSGame::Player::Money {

// The player's money and, when its label is set, the income per minute, both counted like
// the base counter, with a "$" unless dollarSign is off.
class PlayerMoneyView : public PlayerCurrencyView {
public:
    // Optional.
    Engine::Ref<Engine::UI::Text> income;
    bool dollarSign = true;
    double shownIncome = 0;

    // The last money view created while it lives (the soak effect's coins fly to it).
    static PlayerMoneyView* instance() { return moneyInstance_.Get(); }

    void Awake() override;
    double realValue() const override;
    void ShowValue(double value) override;
    void Update() override;
    virtual void ShowIncome(double value);
    double realIncome() const;

    void Show(double value, double incomeValue);

private:
    static inline Engine::Ref<PlayerMoneyView> moneyInstance_;
};

} // namespace HalvornTools::ECSGame::Player::Money
