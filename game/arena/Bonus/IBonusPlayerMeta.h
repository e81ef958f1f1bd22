#pragma once

#include "platform/engine/math/Vector3.h"

#include <functional>

namespace Roadix {

// The player's saved counters that bonus items change (the meta game's progress implements it).
class IBonusPlayerMeta {
public:
    virtual ~IBonusPlayerMeta() = default;
    virtual float& SessionFood() = 0;
    virtual float& TotalFood() = 0;
    virtual float& MaxInSessionFood() = 0;
    virtual void AddExp(int exp) = 0;
    // One coin as regular income (the money controller applies its multipliers).
    virtual void AddCoins(int coins) = 0;
};

// Makes a floating income text at a point and starts it with the amount; may throw when the
// text cannot be made.
using IncomeTextFactory = std::function<void(Engine::Vector3 position, int amount)>;

} // namespace Roadix
