/*
 * Checks the clock of a root and the static GameTime functions that read it. The clock adds the
 * scaled delta of each step, and the kind of pause or running mode decides whether a frame steps
 * at all. While no root is alive, GameTime answers with neutral values: 0 for time and delta, 1
 * for speed.
 */
#include "HalvornTools/ECSGame/GameRoot.h"
#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/ECSGame/TestRoot.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::GameTime;
using HalvornTools::ECSGame::GameRoot;
using HalvornTools::ECSGame::GameRunningType;

using GameRootTest = Tests::CoreFixture;

TEST_F(GameRootTest, GameTimeIsNeutralWhileNoRootLives)
{
    EXPECT_EQ(GameTime::time(), 0);
    EXPECT_EQ(GameTime::deltaTime(), 0);
    EXPECT_EQ(GameTime::timeSpeed(), 1);

    Tests::TestRoot& root = Tests::TestRoot::Create();
    EXPECT_EQ(GameRoot::instance().Get(), &root);
    // A speed other than 1, so that the 1 read after the root is destroyed can't be a leftover.
    root.SetTimeSpeed(3);
    Step(0.1f, 2);
    EXPECT_GT(GameTime::time(), 0);

    Engine::Object::DestroyImmediate(root.gameObject());
    // After destruction the instance still refers to the dead root, so it isn't empty. IsAlive is
    // the check to use before calling it.
    EXPECT_FALSE(GameRoot::instance().IsEmpty());
    EXPECT_FALSE(GameRoot::instance().IsAlive());
    EXPECT_EQ(GameTime::time(), 0);
    EXPECT_EQ(GameTime::deltaTime(), 0);
    EXPECT_EQ(GameTime::timeSpeed(), 1);
    GameTime::Unpause();
    EXPECT_EQ(Engine::Time::timeScale(), 1);
}

TEST_F(GameRootTest, RootClockAddsTheScaledDeltaOfEveryFrame)
{
    Tests::TestRoot& root = Tests::TestRoot::Create();
    EXPECT_EQ(root.time(), 0);
    Step(0.1f, 3);
    EXPECT_NEAR(GameTime::time(), 0.3f, 1e-6);
    EXPECT_FLOAT_EQ(GameTime::deltaTime(), 0.1f);

    GameTime::Pause();
    Step(0.1f, 2);
    EXPECT_NEAR(GameTime::time(), 0.3f, 1e-6);
    EXPECT_EQ(GameTime::deltaTime(), 0);

    GameTime::Unpause();
    Engine::Time::SetTimeScale(0.5f);
    Step(0.1f);
    // Half of a 0.1 s frame is added to the 0.3 from before: 0.35.
    EXPECT_NEAR(GameTime::time(), 0.35f, 1e-6);
    EXPECT_FLOAT_EQ(GameTime::deltaTime(), 0.05f);
}

TEST_F(GameRootTest, PausedRootAndManualRunningStepNothingUntilAskedTo)
{
    Tests::TestRoot& root = Tests::TestRoot::Create();
    Step(0.1f);
    root.paused = true;
    Step(0.1f, 2);
    EXPECT_FLOAT_EQ(root.time(), 0.1f);
    // The pause wins even over an explicit manual step.
    root.UpdateManual(0.5f);
    EXPECT_FLOAT_EQ(root.time(), 0.1f);

    root.paused = false;
    root.runningType = GameRunningType::Manual;
    Step(0.1f, 2);
    EXPECT_FLOAT_EQ(root.time(), 0.1f);
    root.UpdateManual(0.5f);
    // 0.1 + 0.5 = 0.6: the two frames that passed in manual mode added nothing.
    EXPECT_FLOAT_EQ(root.time(), 0.6f);
    EXPECT_FLOAT_EQ(root.deltaTime(), 0.5f);

    root.runningType = GameRunningType::Auto;
    Step(0.25f);
    // Back in Auto only the new frame counts, 0.6 + 0.25. Time that passed in manual mode is not
    // made up for.
    EXPECT_FLOAT_EQ(root.time(), 0.85f);
}

} // namespace
