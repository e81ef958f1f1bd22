#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "HalvornTools/ECSGame/GameTimeData.h"
#include "HalvornTools/ECSGame/OfflineType.h"
#include "platform/ecs/Entity.h"

#include <cstdint>
#include <functional>

namespace HalvornTools::ECSGame {

// Keeps the play and away times in one saved record and, at every world initialisation and
// after every gap of more than minOfflineSeconds() between two updates, tells every
// IOfflineTimeReceiver controller of the root how long the game was away. Updates after the
// money controller.
class GameTimeController : public Controller, public IOfflineTimeReceiver {
public:
    // The clock the gaps are measured with: UTC ticks of 100 ns since 0001-01-01. Tests set
    // their own; an empty function restores the system clock.
    static void SetClock(std::function<std::int64_t()> clock);
    static std::int64_t UtcNowTicks();

    // totalOnlineTime + totalOfflineTime as of the latest update; 0 until the first in a run.
    float totalTime() const { return totalTime_; }
    static Ecs::Entity e();
    static GameTimeData data();
    float totalOnlineTime() const { return data().totalOnlineTime; }
    float totalOfflineTime() const { return data().totalOfflineTime; }

    void InitDefault() override;
    void OnInited() override;
    // ApplyOfflineTime(seconds, type), the game's own reaction to a gap, stays abstract.
    virtual float minOfflineSeconds() const { return 1; }

    void UpdateTime(bool initing);
    void ApplyOfflineTimePrivate(float seconds, OfflineType type);

protected:
    GameTimeController() = default;

    void OnUpdate() override { UpdateTime(false); }

private:
    float totalTime_ = 0;
    static inline std::function<std::int64_t()> clock_;
};

} // namespace HalvornTools::ECSGame
