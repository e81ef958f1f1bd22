/*
 * Drives moves and scalings on a manual clock and checks positions on the way and at the end. Each
 * call returns a task that advances as Step() runs frames and tells whether the motion finished,
 * still waits or faulted. Moves follow scaled game time in world space unless flags choose real
 * time or local space.
 */
#include "HalvornTools/Core/UtilsMotion.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace HalvornTools;
using Engine::GameObject;
using Engine::Vector3;

class UtilsMotionTest : public Tests::EngineFixture {
protected:
    // The time scale is global, so a test that pauses the game must not leave later ones paused.
    ~UtilsMotionTest() override { Engine::Time::SetTimeScale(1); }
    GameObject* parent = GameObject::Create("parent");
    GameObject* go = GameObject::Create("moved", parent->transform());
};

TEST_F(UtilsMotionTest, MovesInWorldSpaceByGameTimeAndEndsOnTheTarget)
{
    parent->transform()->SetPosition(Vector3(100, 0, 0));
    auto task = Utils::MovingTo(go->transform(), Vector3(110, 0, 0), 1);
    // Two steps make 0.5 s of a 1 s move, so x lies strictly between 100 and 110; four more pass
    // the end, and the position must then be exactly the target.
    Step(0.25f, 2);
    EXPECT_GT(go->transform()->position().x, 100);
    EXPECT_LT(go->transform()->position().x, 110);
    Step(0.25f, 4);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(go->transform()->position(), Vector3(110, 0, 0));
}

TEST_F(UtilsMotionTest, PausedGameTimeHoldsAMoveButNotARealTimeOne)
{
    Engine::Time::SetTimeScale(0);
    auto scaled = Utils::MovingTo(go->transform(), Vector3(0, 10, 0), 1);
    auto* other = GameObject::Create("other");
    auto realtime = Utils::MovingTo(other->transform(), Vector3(0, 10, 0), 1, true);
    // Ten steps give 2.5 s of real time but no game time at scale 0.
    Step(0.25f, 10);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_EQ(go->transform()->position(), Vector3::zero);
    EXPECT_TRUE(realtime.IsCompletedSuccessfully());
    EXPECT_EQ(other->transform()->position(), Vector3(0, 10, 0));
}

TEST_F(UtilsMotionTest, LocalMoveAndImmediateZeroDuration)
{
    parent->transform()->SetPosition(Vector3(50, 0, 0));
    // No Step() follows: a zero duration finishes inside the call. The target is local, so the
    // parent's x of 50 plays no part in the checked value.
    auto task = Utils::MovingTo(go->transform(), Vector3(1, 2, 3), 0, false, true);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(go->transform()->localPosition(), Vector3(1, 2, 3));
}

TEST_F(UtilsMotionTest, ScalingStartsUniformFromTheXScale)
{
    go->transform()->SetLocalScale(Vector3(2, 1, 1));
    auto task = Utils::ScalingTo(go->transform(), 1, 1);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2)); // first callback, progress 0
    Step(0.25f, 8);
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(UtilsMotionTest, DestroyedTransformFaultsTheMove)
{
    auto task = Utils::MovingTo(go->transform(), Vector3(5, 0, 0), 1);
    Engine::Object::DestroyImmediate(go);
    // The move meets the destroyed transform on its next frame, while the null transform below
    // faults at once.
    Step(0.25f);
    EXPECT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), Engine::MissingReferenceError);

    auto missing = Utils::MovingTo(nullptr, Vector3(5, 0, 0), 1);
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), Engine::MissingReferenceError);
}

} // namespace
