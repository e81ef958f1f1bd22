#pragma once

#include <cstdint>

namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame::Player::Money {

enum class CurrencyType : int { Soft = 0, Hard = 1 };

// The player's money, on the player entity.
struct PlayerMoney {
    // May go negative: payments are not refused.
    double amount = 0;
    // Weighted regular income per minute.
    double income = 0;
    // Seconds until the income is computed again.
    float remainingToUpdate = 0;
};

// A factor on every addition of money while the process beside it runs.
struct IncomeMultiplier {
    double multiplier = 1;
};

// A reward credited in chunks timed to the coins of the money-soak effect, on an entity that
// also carries the process of its current phase.
struct MoneySoaking {
    enum class State : int { Explosion = 0, FirstAddingDelay = 1, AddingMoney = 2 };

    State state = State::Explosion;
    CurrencyType currency = CurrencyType::Soft;
    // Before any multiplier.
    double totalIncome = 0;
    std::int32_t moneyChunksCompleted = 0;
    // Given under a combined multiplier above 1.001: the effect shows its bonus marker.
    bool bonus = false;
};

// Describes the records and enums unless they are described already.
void RegisterMoneyRecords(Reflect::Registry& registry);

} // namespace HalvornTools::ECSGame::Player::Money
