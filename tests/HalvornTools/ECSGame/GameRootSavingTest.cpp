/*
 * Counts how often the root saves by itself: on a timer in game time, when the app goes to the
 * background and when it quits. The saves counter of FixtureRoot is the measure, so these tests
 * look at when a save is asked for and not at what a file holds.
 */
#include "HalvornTools/Build/BuildModeType.h"
#include "HalvornTools/ECSGame/RootFixture.h"
#include "HalvornTools/Time/GameTime.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::BuildModeType;
using HalvornTools::GameTime;
using HalvornTools::ECSGame::GameRunningType;
using Tests::FixtureRoot;

using GameRootSavingTest = Tests::RootFixture;

TEST_F(GameRootSavingTest, AutosaveCountsGameTimeFromAFirstSaveOnTheFirstFrame)
{
    FixtureRoot& root = MakeRoot();
    EXPECT_EQ(root.saves, 0);
    Step(0.5f);
    EXPECT_EQ(root.saves, 1);
    EXPECT_FLOAT_EQ(root.remainingToAutoSave(), 60);
    // 119 frames of 0.5 s leave half a second of the 60, so the single frame after them brings the
    // second save.
    Step(0.5f, 119); // 59.5 s
    EXPECT_EQ(root.saves, 1);
    Step(0.5f);
    EXPECT_EQ(root.saves, 2);

    // Paused through the time scale: the countdown stands still.
    GameTime::Pause();
    Step(1.0f, 100);
    EXPECT_EQ(root.saves, 2);
    GameTime::Unpause();

    // Manual mode still counts down, by the last step's delta.
    root.runningType = GameRunningType::Manual;
    // Makes the last delta 1 s. The 60 frames below then count down 60 s and not the 6 s they
    // last.
    root.UpdateManual(1);
    Step(0.1f, 60);
    EXPECT_EQ(root.saves, 3);
}

TEST_F(GameRootSavingTest, BackgroundAndQuitSaveButComingBackDoesNot)
{
    // A negative interval turns the timer off, including the save on the first frame, so only the
    // pause and quit saves are counted.
    FixtureRoot::interval = -1;
    FixtureRoot& root = MakeRoot();
    Step(0.1f, 10);
    EXPECT_EQ(root.saves, 0);
    runtime().SetApplicationPaused(true);
    EXPECT_EQ(root.saves, 1);
    runtime().SetApplicationPaused(false);
    EXPECT_EQ(root.saves, 1);
    runtime().Quit();
    EXPECT_EQ(root.saves, 2);
}

TEST_F(GameRootSavingTest, DevelopSwitchesStopTheAutomaticSavesOnly)
{
    UseBuildMode(BuildModeType::Develop);
    FixtureRoot& root = MakeRoot([](FixtureRoot& r) { r.saveOnPauseOrExitInDebug = false; });
    EXPECT_FALSE(root.saveOnPauseOrExit());
    // 100 s is well past the interval, yet neither the timer nor the pause or quit saves. Only the
    // direct Save below does.
    Step(1.0f, 100);
    runtime().SetApplicationPaused(true);
    runtime().Quit();
    EXPECT_EQ(root.saves, 0);
    root.Save();
    EXPECT_EQ(root.saves, 1);

    // Other builds save whatever the switch says.
    UseBuildMode(BuildModeType::Test);
    // The switch is still false on the same root, so the answer follows the current build mode and
    // is not fixed at start.
    EXPECT_TRUE(root.saveOnPauseOrExit());
    EXPECT_TRUE(root.loadOnAwake());
}

} // namespace
