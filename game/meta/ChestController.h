#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "platform/ecs/Entity.h"

#include <cstdint>

namespace Reflect {
class Registry;
}

namespace Roadix {

// The free chest: available at the first launch, then once a day on the device's local wall
// clock, so the wait goes on while the app is closed.
class ChestController : public HalvornTools::ECSGame::Controller {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kDayTicks = 86'400 * kTicksPerSecond;

    // Saved: local-clock ticks at which the chest opens again; 0 means available.
    struct Chest {
        std::int64_t remainingTimestamp = 0;
    };

    void InitDefault() override;

    static std::int64_t currTimeStamp();
    bool freeAvailable() const;
    // Whole seconds until the chest is free; 0 while it is.
    float remainingTime() const;
    // Starts the next day's wait and credits the configured reward (doubled by the money).
    void ClaimReward();
    void DebugTimeout();

    static Ecs::Entity e();
    static Chest data();

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace Roadix
