#pragma once

#include "HalvornTools/Time/GameClock.h"
#include "HalvornTools/Time/GameTime.h"

namespace Tests {

// A game clock set by hand, live for game time while it exists (in place of a game root).
class TestClock : public HalvornTools::GameClock {
public:
    TestClock() { HalvornTools::GameTime::SetClockSource([this] { return this; }); }
    ~TestClock() { HalvornTools::GameTime::SetClockSource(nullptr); }
    TestClock(const TestClock&) = delete;
    TestClock& operator=(const TestClock&) = delete;

    float time() const override { return now; }
    float deltaTime() const override { return delta; }
    float timeSpeed() const override { return speed; }
    HalvornTools::ECSGame::GameRunningType loopRunningType() const override { return running; }
    void SetLoopRunningType(HalvornTools::ECSGame::GameRunningType type) override { running = type; }

    // Like the root's: re-applies the engine's time scale.
    void SetTimeSpeed(float value)
    {
        speed = value;
        HalvornTools::GameTime::UpdateEngineTimeSpeed();
    }

    float now = 0;
    float delta = 0;
    float speed = 1;
    HalvornTools::ECSGame::GameRunningType running = HalvornTools::ECSGame::GameRunningType::Auto;
};

} // namespace Tests
