#include "HalvornTools/Time/GameTime.h"

#include "HalvornTools/Async/AsyncUtils.h"
#include "HalvornTools/ECSGame/GameRoot.h"
#include "HalvornTools/debug/DebugSettings.h"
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
    SoftChangeScope(const SoftChangeScope&) = delete;
    SoftChangeScope& operator=(const SoftChangeScope&) = delete;
};

ECSGame::GameRoot* LiveRoot() { return ECSGame::GameRoot::instance().Get(); }

} // namespace

float GameTime::time()
{
    ECSGame::GameRoot* root = LiveRoot();
    return root ? root->time() : 0.0f;
}

float GameTime::deltaTime()
{
    ECSGame::GameRoot* root = LiveRoot();
    return root ? root->deltaTime() : 0.0f;
}

float GameTime::timeSpeed()
{
    ECSGame::GameRoot* root = LiveRoot();
    return root ? root->timeSpeed() : 1.0f;
}

float GameTime::GetSpeedWithPause(bool pause)
{
    if (pause) return 0;
    return DebugTools::DebugSettings::instance().timeSpeed() * timeSpeed();
}

void GameTime::SetPause(bool pause)
{
    if (IsChangingSoft()) Engine::Debug::LogErrorFormat("pause set to {0} while pause was changing soft", pause);
    Engine::Time::SetTimeScale(GetSpeedWithPause(pause));
}

bool GameTime::paused() { return Engine::Time::timeScale() == 0; }

void GameTime::UpdateEngineTimeSpeed() { Engine::Time::SetTimeScale(GetSpeedWithPause(paused())); }

bool GameTime::IsChangingSoft() { return softChanges > 0; }

Engine::Task<> GameTime::SetPauseSoft(bool pause, float duration)
{
    const float startSpeed = Engine::Time::timeScale();
    const float endSpeed = GetSpeedWithPause(pause);
    if (startSpeed == endSpeed) co_return;

    SoftChangeScope changing;
    co_await AsyncUtils::SecondsWithProgress(
        duration,
        [startSpeed, endSpeed](float progress) {
            const float t = std::clamp(progress, 0.0f, 1.0f);
            const float s = t * t * (3 - 2 * t);
            Engine::Time::SetTimeScale(endSpeed * s + startSpeed * (1 - s));
        },
        true);
}

Engine::Task<> GameTime::PauseSoft(float duration) { co_await SetPauseSoft(true, duration); }

Engine::Task<> GameTime::UnpauseSoft(float duration) { co_await SetPauseSoft(false, duration); }

} // namespace HalvornTools
