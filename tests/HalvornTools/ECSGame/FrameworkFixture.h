/*
 * Sets up the framework's controllers with small concrete money, level and time classes, on a wall
 * clock that the test controls. The settings of these classes are static, so a test can change
 * them before a root exists and they outlive any root; the fixture's constructor puts them back
 * for each test. A test makes a root first and then calls Run, which moves the wall clock and the
 * engine's frames together.
 */
#pragma once

#include "HalvornTools/ECSGame/AbstractDurableProcessSystem.h"
#include "HalvornTools/ECSGame/ECSUtils.h"
#include "HalvornTools/ECSGame/GameTimeController.h"
#include "HalvornTools/ECSGame/Player/Level/PlayerLevelController.h"
#include "HalvornTools/ECSGame/Player/Money/MoneySoakEffect.h"
#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyController.h"
#include "HalvornTools/ECSGame/RootFixture.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Tests {

// A game's concrete money, level and time controllers over the framework's, with knobs.
struct TestMoney : HalvornTools::ECSGame::Player::Money::PlayerMoneyController {
    static inline double additional = 1;
    double incomeAdditionalMultiplier() const override { return additional; }
};
struct TestLevel : HalvornTools::ECSGame::Player::Level::PlayerLevelController {
    static inline bool multiple = false;
    double GetExpForNextLevel(int) override { return 100; }
    bool multipleLevelups() const override { return multiple; }
};
struct TestTime : HalvornTools::ECSGame::GameTimeController {
    static inline std::vector<std::pair<float, HalvornTools::ECSGame::OfflineType>> reports;
    // Only records the call, so a test can check the seconds and the kind of offline time without
    // any effect on the game's state.
    void ApplyOfflineTime(float seconds, HalvornTools::ECSGame::OfflineType type) override
    {
        reports.emplace_back(seconds, type);
    }
};

// The framework's controllers and the game's above, on a clock the test moves.
class FrameworkFixture : public RootFixture {
protected:
    FrameworkFixture()
    {
        types->Class<TestMoney>("Tests.TestMoney").Base<HalvornTools::ECSGame::Player::Money::PlayerMoneyController>();
        types->Class<TestLevel>("Tests.TestLevel").Base<HalvornTools::ECSGame::Player::Level::PlayerLevelController>();
        types->Class<TestTime>("Tests.TestTime").Base<HalvornTools::ECSGame::GameTimeController>();
        HalvornTools::ECSGame::RegisterECSGameControllers(*types);
        TestMoney::additional = 1;
        TestLevel::multiple = false;
        TestTime::reports.clear();
        // The clock reads the fixture's own member through this, so the destructor has to replace
        // it before the fixture is gone.
        HalvornTools::ECSGame::GameTimeController::SetClock([this] { return now; });
    }
    ~FrameworkFixture() override { HalvornTools::ECSGame::GameTimeController::SetClock({}); }

    // Frames of dt seconds that also move the wall clock by dt.
    void Run(float seconds, float dt = 0.1f)
    {
        // The small margin absorbs float rounding. Without it a sum of steps that lands just below
        // seconds would run one frame too many.
        for (float t = 0; t < seconds - 1e-4f; t += dt) {
            // The clock counts 10,000,000 ticks a second, so a frame of 0.1 s adds 1,000,000. It
            // moves before Step, so code run in the frame already sees the new time.
            now += static_cast<std::int64_t>(dt * 1e7);
            Step(dt);
        }
    }

    // Looks the controller up through the current root on each call, so it stays right after a
    // restart, but a root must exist.
    TestMoney& money() { return FixtureRoot::instance()->Get<TestMoney>(); }
    TestLevel& level() { return FixtureRoot::instance()->Get<TestLevel>(); }

    std::int64_t now = 638'000'000'000'000'000;
};

} // namespace Tests
