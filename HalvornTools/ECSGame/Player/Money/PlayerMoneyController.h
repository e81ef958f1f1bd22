#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "HalvornTools/ECSGame/Player/Money/MoneyRecords.h"
#include "platform/ecs/Entity.h"
#include "platform/engine/Event.h"

#include <string>
#include <utility>
#include <vector>

namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame::Player::Money {

class MoneySoakEffect;

// The player's money: adding (with timed income multipliers), paying, a weighted income per
// minute from the recent regular additions, and soaked rewards paid in chunks timed to the
// money-soak effect. Updates after the player controller. A game derives one concrete class.
class PlayerMoneyController : public Controller {
public:
    struct RegularIncomeHistoryItem {
        float time = 0;
        double amount = 0;
    };
    // (pay, amount before the payment, reason).
    using OnMoneySpent = Engine::Event<double, double, const std::string&>;

    // Regular additions of this run of the app, oldest first; not saved.
    static inline std::vector<RegularIncomeHistoryItem> currSessionHistory;
    // Set by OnInited; nullptr once that controller's world is gone.
    static PlayerMoneyController* instance() { return instance_; }

    OnMoneySpent onMoneySpent;

    ~PlayerMoneyController() override;

    virtual float HistoryLength() const { return historyLength_; }
    virtual float IncomeUpdateInterval() const { return incomeUpdateInterval_; }
    // Adds income × every live multiplier; regular additions also enter the income history.
    virtual void AddMoney(double income, bool regular);
    // A factor on additions for duration seconds of root time, running on while offline.
    virtual Ecs::Entity AddMultiplier(double multiplier, float duration);
    virtual double incomeAdditionalMultiplier() const { return 1; }
    // Never refused: paying more than the amount leaves it negative.
    virtual void PayMoney(double pay, const std::string& reason = {});
    // Experience per regular money; below 0 none.
    virtual double moneyToExpCoef() const { return -1; }

    double amount() const { return GetData().amount; }
    double income() const { return GetData().income; }
    PlayerMoney GetData() const;
    void SetStartMoney(double value);
    // The product of the live multipliers and the least time left among them (the largest
    // float when none lives); finished multipliers met are destroyed.
    std::pair<double, float> GetIncomeMultiplierDuration();
    double GetDurableIncomeMultiplier() { return GetIncomeMultiplierDuration().first; }
    double incomeMultiplier() { return incomeAdditionalMultiplier() * GetDurableIncomeMultiplier(); }
    // Starts a reward credited in chunks as the soak effect's coins arrive.
    void AddMoneySoaked(double income, double additionalMultiplier, CurrencyType currency);
    bool shouldSoak() const;
    // The scene's money-soak effect; throws std::logic_error when the scene has none.
    static MoneySoakEffect& soakView();
    // amount × multiplier when amount is above 0, else 1.
    void DebugMultiply(double multiplier);

    void InitDefault() override;
    void OnInited() override;

protected:
    PlayerMoneyController() = default;

    void OnUpdate() override;

private:
    void UpdateIncome();
    void UpdateSoaking();

    float historyLength_ = 30;
    float incomeUpdateInterval_ = 10;
    static inline PlayerMoneyController* instance_ = nullptr;
};

void RegisterPlayerMoneyTypes(Reflect::Registry& registry);

} // namespace HalvornTools::ECSGame::Player::Money
