/*
 * Combines pause, the game clock's speed and a debug factor into the engine's time scale. The
 * clock and the factor come from replaceable source functions; without a clock, time reads 0 and
 * speed 1. Pause is not stored but read back as a time scale of zero. Soft changes ease the scale
 * step by step and are counted while they run.
 */
#include "HalvornTools/Time/GameTime.h"

#include "HalvornTools/Async/AsyncUtils.h"
#include "HalvornTools/Time/GameClock.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace HalvornTools {

namespace {

// Soft changes running now. A counter rather than a flag, so that one change ending while
// another still runs does not report the scale as settled.
int softChanges = 0;

// Counts a soft change for as long as its coroutine lives, also when it is destroyed
// before it finishes.
class SoftChangeScope {
public:
    SoftChangeScope() { ++softChanges; }
    ~SoftChangeScope() { --softChanges; }
    // A copy would decrement the counter without having incremented it.
    SoftChangeScope(const SoftChangeScope&) = delete;
    SoftChangeScope& operator=(const SoftChangeScope&) = delete;
};

std::function<GameClock*()>& ClockSource()
{
    // Built on first use, so a source can be set even while other static objects are still being
    // constructed.
    static std::function<GameClock*()> source;
    return source;
}

std::function<float()>& DebugTimeSpeedSource()
{
    static std::function<float()> source;
    return source;
}

GameClock* LiveRoot()
{
    const auto& source = ClockSource();
    return source ? source() : nullptr;
}

} // namespace

void GameTime::SetClockSource(std::function<GameClock*()> source)
{
    ClockSource() = std::move(source);
}

void GameTime::SetDebugTimeSpeedSource(std::function<float()> source)
{
    DebugTimeSpeedSource() = std::move(source);
}

GameClock* GameTime::clock()
{
    return LiveRoot();
}

float GameTime::time()
{
    const GameClock* root = LiveRoot();
    return root ? root->time() : 0.0f;
}

float GameTime::deltaTime()
{
    const GameClock* root = LiveRoot();
    return root ? root->deltaTime() : 0.0f;
}

float GameTime::timeSpeed()
{
    const GameClock* root = LiveRoot();
    return root ? root->timeSpeed() : 1.0f;
}

float GameTime::GetSpeedWithPause(bool pause)
{
    if (pause) return 0;
    const auto& debugSpeed = DebugTimeSpeedSource();
    // The factors multiply: a debug speed of 2 and a clock speed of 0.5 give a scale of 1.
    return (debugSpeed ? debugSpeed() : 1.0f) * timeSpeed();
}

void GameTime::SetPause(bool pause)
{
    // The error is only logged: the scale is set anyway, and the running change writes over it at
    // its next step.
    if (IsChangingSoft()) Engine::Debug::LogErrorFormat("pause set to {0} while pause was changing soft", pause);
    Engine::Time::SetTimeScale(GetSpeedWithPause(pause));
}

bool GameTime::paused() { return Engine::Time::timeScale() == 0; }

// The scale is computed when set, so a change of clock speed or debug factor reaches the engine
// only through a call such as this.
void GameTime::UpdateEngineTimeSpeed() { Engine::Time::SetTimeScale(GetSpeedWithPause(paused())); }

bool GameTime::IsChangingSoft() { return softChanges > 0; }

Engine::Task<> GameTime::SetPauseSoft(bool pause, float duration)
{
    const float startSpeed = Engine::Time::timeScale();
    // Fixed for the whole change; a clock speed altered meanwhile is not picked up.
    const float endSpeed = GetSpeedWithPause(pause);
    // Leaves before the scope below, so a change with nothing to do is never counted.
    if (startSpeed == endSpeed) co_return;

    SoftChangeScope changing;
    co_await AsyncUtils::SecondsWithProgress(
        duration,
        [startSpeed, endSpeed](float progress) {
            const float t = std::clamp(progress, 0.0f, 1.0f);
            // Eases in and out: t = 0.25 gives 0.0625 * 2.5 = 0.15625 and t = 0.5 gives 0.5. At t
            // = 1 the result is exactly 1, so the scale lands on endSpeed itself; paused() relies
            // on that, as it compares with 0.
            const float s = t * t * (3 - 2 * t);
            Engine::Time::SetTimeScale(endSpeed * s + startSpeed * (1 - s));
        },
        true);
}

Engine::Task<> GameTime::PauseSoft(float duration) { co_await SetPauseSoft(true, duration); }

Engine::Task<> GameTime::UnpauseSoft(float duration) { co_await SetPauseSoft(false, duration); }

} // namespace HalvornTools
