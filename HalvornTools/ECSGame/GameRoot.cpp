#include "HalvornTools/ECSGame/GameRoot.h"

#include "HalvornTools/Time/GameTime.h"
#include "platform/engine/Time.h"

namespace HalvornTools::ECSGame {

void GameRoot::SetTimeSpeed(float value)
{
    _timeSpeed = value;
    GameTime::UpdateEngineTimeSpeed();
}

void GameRoot::Awake()
{
    instance_ = Engine::Ref<GameRoot>(this);
    GameTime::SetClockSource([]() -> GameClock* { return instance_.Get(); });
    // A new world starts its clock at 0.
    time_ = 0;
    deltaTime_ = 0;
}

void GameRoot::Update()
{
    // The scaled delta: game time stands still while the engine's time scale is 0.
    if (runningType == GameRunningType::Auto) UpdatePlayerLoop(Engine::Time::deltaTime());
}

void GameRoot::UpdatePlayerLoop(float deltaTime)
{
    if (paused) return;
    time_ += deltaTime;
    deltaTime_ = deltaTime;
}

} // namespace HalvornTools::ECSGame
