/*
 * Checks how game time drives the engine's time scale: zero while paused, otherwise the clock's
 * speed times the debug speed, with soft changes easing from one to the other over real time. The
 * fixture installs a hand-set clock and a debug speed as GameTime's static sources and removes
 * them when it goes. Changing a speed has an effect only once the scale is re-applied, which both
 * setters do. A soft change is a task that advances with stepped frames and counts as changing
 * until it ends or is destroyed.
 */
#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/FrameProbe.h"
#include "HalvornTools/Time/TestClock.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using HalvornTools::GameTime;
using Engine::Time;

class GameTimeTest : public Tests::CoreFixture {
protected:
    GameTimeTest()
    {
        HalvornTools::GameTime::SetDebugTimeSpeedSource([this] { return debugSpeed; });
    }
    // The source captures this fixture, so it must be removed before the fixture is gone. The
    // clock removes its own source when root is destroyed afterwards.
    ~GameTimeTest() override { HalvornTools::GameTime::SetDebugTimeSpeedSource(nullptr); }

    // What the debug tools would report; a change is re-applied like theirs.
    void SetDebugSpeed(float value)
    {
        debugSpeed = value;
        GameTime::UpdateEngineTimeSpeed();
    }

    float debugSpeed = 1;
    Tests::TestClock root;
};

TEST_F(GameTimeTest, PauseIsATimeScaleOfZeroAndUnpauseTheProductOfBothSpeeds)
{
    struct Case {
        float rootSpeed, debugSpeed, running;
        bool pausedWhenRunning;
    };
    // Being paused is read from the scale, so a speed of 0 on either side counts as paused even
    // right after Unpause. The products, such as 0.5 x 2 = 1, are exact in float, which allows
    // comparing for equality.
    const Case cases[] = {
        {1, 1, 1, false}, {2, 4, 8, false}, {0.5f, 2, 1, false}, {0, 1, 0, true}, {1, 0, 0, true},
    };
    for (const auto& c : cases) {
        root.SetTimeSpeed(c.rootSpeed);
        SetDebugSpeed(c.debugSpeed);
        GameTime::Unpause();
        EXPECT_EQ(Time::timeScale(), c.running) << c.rootSpeed << " x " << c.debugSpeed;
        EXPECT_EQ(GameTime::paused(), c.pausedWhenRunning);
        EXPECT_EQ(GameTime::GetSpeedWithPause(false), c.running);
        GameTime::Pause();
        EXPECT_EQ(Time::timeScale(), 0);
        EXPECT_TRUE(GameTime::paused());
        EXPECT_EQ(GameTime::GetSpeedWithPause(true), 0);
    }
    EXPECT_EQ(logs.entries().size(), 0u);
}

TEST_F(GameTimeTest, SpeedChangesReapplyTheScaleButKeepAPausedGamePaused)
{
    SetDebugSpeed(4);
    root.SetTimeSpeed(2);
    EXPECT_EQ(Time::timeScale(), 8);

    GameTime::Pause();
    root.SetTimeSpeed(3);
    SetDebugSpeed(0.5f);
    GameTime::UpdateEngineTimeSpeed();
    EXPECT_EQ(Time::timeScale(), 0);

    // The speeds set during the pause were kept and only now show: 3 x 0.5 = 1.5.
    GameTime::Unpause();
    EXPECT_EQ(Time::timeScale(), 1.5f);
}

class SoftPauseTest : public GameTimeTest {
protected:
    // Starts the change from inside the next frame's Update, as game code does.
    void StartInNextUpdate(bool pause, float duration)
    {
        Tests::FrameProbe::Create().RunInNextUpdate([this, pause, duration] {
            task = GameTime::SetPauseSoft(pause, duration);
        });
    }
    // Empty until the probe's Update has run. It also keeps the task alive, since destroying an
    // unfinished one abandons the change.
    std::optional<Engine::Task<>> task;
};

TEST_F(SoftPauseTest, SoftPauseEasesTheScaleToZeroOverRealTime)
{
    StartInNextUpdate(true, 1);
    Step(0.1f);
    ASSERT_TRUE(task);
    EXPECT_TRUE(GameTime::IsChangingSoft());
    // Real time 0.5 s: the middle of the smooth step.
    Step(0.1f, 4);
    // A smooth step at t = 0.5 gives 3 x 0.25 - 2 x 0.125 = 0.5, so the scale has gone half the
    // way from 1 to 0.
    EXPECT_NEAR(Time::timeScale(), 0.5f, 1e-4);
    EXPECT_TRUE(GameTime::IsChangingSoft());
    EXPECT_FALSE(task->IsCompleted());

    Step(0.1f, 6);
    EXPECT_TRUE(task->IsCompletedSuccessfully());
    EXPECT_EQ(Time::timeScale(), 0);
    EXPECT_FALSE(GameTime::IsChangingSoft());
    EXPECT_EQ(logs.entries().size(), 0u);
}

TEST_F(SoftPauseTest, SoftUnpauseRunsWhileTheScaleIsZeroAndEndsAtTheSpeedProduct)
{
    root.SetTimeSpeed(2);
    GameTime::Pause();
    // Scaled time stands still at a scale of zero, so the easing has to run on real time or it
    // would never finish.
    Engine::Task<> unpause = GameTime::UnpauseSoft(0.5f);
    Step(0.1f, 8);
    EXPECT_TRUE(unpause.IsCompletedSuccessfully());
    EXPECT_EQ(Time::timeScale(), 2);
    EXPECT_FALSE(GameTime::IsChangingSoft());
}

TEST_F(SoftPauseTest, NothingToChangeOrNoDurationEndsAtOnce)
{
    GameTime::Pause();
    Engine::Task<> again = GameTime::PauseSoft();
    EXPECT_TRUE(again.IsCompletedSuccessfully());
    EXPECT_FALSE(GameTime::IsChangingSoft());

    // A zero or negative duration applies the pause within the call, before any frame is stepped.
    for (float duration : {0.0f, -1.0f}) {
        GameTime::Unpause();
        Engine::Task<> instant = GameTime::SetPauseSoft(true, duration);
        EXPECT_TRUE(instant.IsCompletedSuccessfully()) << duration;
        EXPECT_EQ(Time::timeScale(), 0) << duration;
        EXPECT_FALSE(GameTime::IsChangingSoft()) << duration;
    }
}

TEST_F(SoftPauseTest, HardPauseDuringASoftChangeIsReportedAndTheSoftChangeWins)
{
    Engine::Task<> soft = GameTime::PauseSoft(1);
    Step(0.1f, 3);
    // Takes effect at once, so the scale is 1 here, but the soft change that is still running
    // writes the scale again in the following frames and ends at 0.
    GameTime::SetPause(false);
    EXPECT_EQ(Time::timeScale(), 1);
    ASSERT_EQ(logs.Count(Engine::LogType::Error), 1);
    EXPECT_EQ(logs.entries().back().message, "pause set to False while pause was changing soft");

    Step(0.1f, 10);
    EXPECT_TRUE(soft.IsCompletedSuccessfully());
    EXPECT_EQ(Time::timeScale(), 0);
}

TEST_F(SoftPauseTest, AbandonedSoftChangeDoesNotStayChanging)
{
    {
        // The task is destroyed unfinished at the end of this block, which is what abandons the
        // change.
        Engine::Task<> soft = GameTime::PauseSoft(1);
        Step(0.1f, 2);
        EXPECT_TRUE(GameTime::IsChangingSoft());
    }
    EXPECT_FALSE(GameTime::IsChangingSoft());
    GameTime::SetPause(true);
    // A state left at changing would have made the hard pause above log an error.
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
}

TEST_F(SoftPauseTest, OverlappingSoftChangesCountUntilTheLastEnds)
{
    Engine::Task<> longer = GameTime::PauseSoft(1);
    Engine::Task<> shorter = GameTime::PauseSoft(0.3f);
    Step(0.1f, 5);
    EXPECT_TRUE(shorter.IsCompleted());
    EXPECT_FALSE(longer.IsCompleted());
    // After 0.5 s the 0.3 s change is over and the 1 s change is not, so the end of one must not
    // clear the state for both.
    EXPECT_TRUE(GameTime::IsChangingSoft());
    Step(0.1f, 8);
    EXPECT_TRUE(longer.IsCompleted());
    EXPECT_FALSE(GameTime::IsChangingSoft());
}

} // namespace
