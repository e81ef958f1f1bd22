/*
 * Measures how long the game ran and how long it was away, and broadcasts each gap to the root's
 * controllers. A world starts from a record with a timestamp of -1 or a loaded one; OnInited then
 * runs one initialising update, and later updates compare the wall clock with the stored
 * timestamp. Online time grows by game deltas, offline time by wall-clock gaps.
 */
#include "HalvornTools/ECSGame/GameTimeController.h"

#include "HalvornTools/ECSGame/ECSUtils.h"
#include "HalvornTools/Time/GameTime.h"

#include <chrono>

namespace HalvornTools::ECSGame {

// The clock is static, so one set here serves every GameTimeController until it is replaced.
void GameTimeController::SetClock(std::function<std::int64_t()> clock) { clock_ = std::move(clock); }

std::int64_t GameTimeController::UtcNowTicks()
{
    if (clock_) return clock_();
    using namespace std::chrono;
    // 719,162 days of 864,000,000,000 ticks each.
    constexpr std::int64_t epochTicks = 621'355'968'000'000'000; // 1970-01-01 in ticks since 0001-01-01
    const auto sinceEpoch = duration_cast<duration<std::int64_t, std::ratio<1, 10'000'000>>>(
        system_clock::now().time_since_epoch());
    return epochTicks + sinceEpoch.count();
}

Ecs::Entity GameTimeController::e() { return ECSUtils::GetSingleEntity<GameTimeData>(false); }

GameTimeData GameTimeController::data() { return ECSUtils::Get<GameTimeData>(e()); }

void GameTimeController::InitDefault() { ECSUtils::CreateEntity(GameTimeData{-1, 0, 0}); }

void GameTimeController::OnInited()
{
    Controller::OnInited();
    UpdateTime(true);
}

void GameTimeController::UpdateTime(bool initing)
{
    const Ecs::Entity entity = e();
    GameTimeData d = ECSUtils::Get<GameTimeData>(entity);
    const float dt = GameTime::deltaTime();
    d.totalOnlineTime += dt;
    totalTime_ = d.totalOnlineTime + d.totalOfflineTime;
    // Read once, before the broadcast, so time spent inside the receivers counts toward the next
    // gap.
    const std::int64_t now = UtcNowTicks();
    if (d.lastOnlineTimestamp == -1) {
        ApplyOfflineTimePrivate(0, OfflineType::FirstLaunch);
    } else {
        // The ticks are subtracted as integers first, because a float cannot hold a full timestamp
        // to the second. With a stamp 3 s old and dt 0.02 the gap is 2.98 s, which exceeds the
        // default limit of 1 and is reported as AppOutOfFocus.
        const float gap = static_cast<float>(now - d.lastOnlineTimestamp) / 10'000'000.0f - dt;
        if (gap > minOfflineSeconds() || initing) {
            d.totalOfflineTime += gap;
            ApplyOfflineTimePrivate(gap, initing ? OfflineType::AppClosed : OfflineType::AppOutOfFocus);
        }
    }
    d.lastOnlineTimestamp = now;
    // Written after the broadcast: receivers reading the record see the previous step's values.
    ECSUtils::Set(entity, d);
}

void GameTimeController::ApplyOfflineTimePrivate(float seconds, OfflineType type)
{
    // Iterates over a copy, so a receiver that changes the root's list does not invalidate the
    // loop.
    const std::vector<Controller*> list = root().controllers();
    for (Controller* controller : list)
        if (auto* receiver = dynamic_cast<IOfflineTimeReceiver*>(controller)) receiver->ApplyOfflineTime(seconds, type);
}

} // namespace HalvornTools::ECSGame
