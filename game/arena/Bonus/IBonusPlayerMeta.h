#pragma once

#include "platform/engine/math/Vector3.h"

#include <functional>

namespace Roadix {

// The player's saved progress that bonus items change (the meta game's progress facade
// implements it).
class IBonusPlayerMeta {
public:
    virtual ~IBonusPlayerMeta() = default;
    virtual float SessionFood() const = 0;
    virtual void SetSessionFood(float value) = 0;
    virtual float TotalFood() const = 0;
    virtual void SetTotalFood(float value) = 0;
    virtual float MaxInSessionFood() const = 0;
    virtual void SetMaxInSessionFood(float value) = 0;
    virtual void AddExp(float exp) = 0;
    // Regular income passes through the money controller's income multipliers.
    virtual void AddCoins(int coins, bool regular) = 0;
};

// Makes a floating income text at a point and starts it with the amount; may throw when the
// text cannot be made.
using IncomeTextFactory = std::function<void(Engine::Vector3 position, int amount)>;

} // namespace Roadix
