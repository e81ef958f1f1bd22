#pragma once

namespace Roadix {

class Car;

// A timed booster effect on a car. A car holds at most one per executor class and restarts it
// on a repeated pick-up (Execute again).
class IBonusExecutor {
public:
    virtual ~IBonusExecutor() = default;
    // Starts (or restarts) the effect on the car with the booster's strength.
    virtual void Execute(Car& car, float value) = 0;
    // Per frame while the car moves.
    virtual void Tick() = 0;
    virtual bool IsDone() const = 0;
    // Undoes the effect; the executor is done afterwards.
    virtual void Dispose() = 0;
};

} // namespace Roadix
