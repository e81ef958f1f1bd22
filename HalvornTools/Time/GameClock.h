#pragma once

#include "HalvornTools/ECSGame/Shared/GameRunningType.h"

namespace HalvornTools {

// What game time reads of the clock that owns it (the entity framework's game root), so that
// game time stays below the framework.
class GameClock {
public:
    virtual float time() const = 0;
    virtual float deltaTime() const = 0;
    virtual float timeSpeed() const = 0;
    // Auto: the clock steps its loop every frame; Manual: its owner steps it.
    virtual ECSGame::GameRunningType loopRunningType() const = 0;
    virtual void SetLoopRunningType(ECSGame::GameRunningType type) = 0;

protected:
    GameClock() = default;
    GameClock(const GameClock&) = default;
    GameClock& operator=(const GameClock&) = default;
    ~GameClock() = default;
};

} // namespace HalvornTools
