/*
 * Drives one Animator through a four-state controller to check triggers, the move to a following
 * state when a clip ends, and how time is carried along. Every clip scales its object from 1
 * towards an end value, so the local scale tells how far a clip has been sampled. Time advances
 * either by Update() with explicit seconds or by the engine's own Step().
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Animator.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using namespace Engine;
using namespace Engine::UI;

namespace {

class AnimatorTest : public Tests::EngineFixture {
protected:
    AnimatorTest()
    {
        auto clip = [](const char* name, float length, bool loop, float scaleAtEnd) {
            auto c = std::make_shared<AnimationClip>();
            c->name = name;
            c->length = length;
            c->loop = loop;
            // The scale runs in a straight line over the clip: for "appear", 0.25 s into 0.5 s
            // gives 1 + (2 - 1) * 0.25 / 0.5 = 1.5. Both numbers are captured by value because the
            // function is called long after the helper has returned.
            c->sample = [length, scaleAtEnd](GameObject& target, float t) {
                const float s = 1.0f + (scaleAtEnd - 1.0f) * t / length;
                target.transform()->SetLocalScale(Vector3(s, s, s));
            };
            return c;
        };
        controller = std::make_shared<AnimatorController>();
        // The animator starts in the first state listed. The last field names the state that
        // follows when the clip ends; where it is empty, no state follows.
        controller->states = {{"hidden", clip("hidden", 1.0f, true, 1.0f), 1.0f, ""},
                              {"appear", clip("appear", 0.5f, false, 2.0f), 1.0f, "idle"},
                              {"idle", clip("idle", 2.0f, true, 1.0f), 1.0f, ""},
                              {"disappear", clip("disappear", 0.25f, false, 3.0f), 1.0f, ""}};
        // The empty source state lets "activate" apply while the animator is in "hidden", whereas
        // "deactivate" works from "idle" alone.
        controller->transitions = {{"", "activate", "appear"}, {"idle", "deactivate", "disappear"}};
        animator = GameObject::Create("badge")->AddComponent<Animator>();
        animator->runtimeAnimatorController = controller;
    }
    std::shared_ptr<AnimatorController> controller;
    Animator* animator = nullptr;
};

} // namespace

TEST_F(AnimatorTest, TriggersPlayClipsThatMoveOnWhenTheyEnd)
{
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("hidden"));
    animator->SetTrigger("deactivate"); // no transition from "hidden": it waits
    animator->SetTrigger("activate");
    // A step of zero applies the trigger without moving time on, so the new clip stands exactly at
    // its start.
    animator->Update(0.0f);
    AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("appear"));
    EXPECT_EQ(info.length, 0.5f);
    EXPECT_EQ(info.normalizedTime, 0.0f);
    // The trigger that was used is cleared, while the one that matched no transition stays set.
    EXPECT_FALSE(animator->IsTriggerSet("activate"));
    EXPECT_TRUE(animator->IsTriggerSet("deactivate"));

    animator->Update(0.25f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    EXPECT_NEAR(animator->transform()->localScale().x, 1.5f, 1e-5f);
    animator->Update(0.5f); // past the end: on to idle, 0.25 s into it
    info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("idle"));
    // The clip had run 0.25 + 0.5 = 0.75 s, which is 0.25 s past its end. The rest is carried into
    // "idle", where 0.25 / 2 = 0.125.
    EXPECT_NEAR(info.normalizedTime, 0.125f, 1e-5f);

    animator->Update(0.0f); // the waiting trigger applies now that idle can use it
    EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("disappear"));
    // Half a second is twice the length of "disappear", and no state follows it, so the scale is
    // held at the end value of 3.
    Step(0.5f); // the engine's own frames drive it with the scaled delta
    info = animator->GetCurrentAnimatorStateInfo(0);
    EXPECT_GE(info.normalizedTime, 1.0f); // a finished clip stays at its end and keeps counting
    EXPECT_NEAR(animator->transform()->localScale().x, 3.0f, 1e-5f);

    // The last argument is a normalized start time, and it can be read back without an update.
    animator->Play("idle", 0, 0.5f);
    EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5f);
    // The size is asserted first because the next line indexes the list, which keeps the order of
    // the states.
    ASSERT_EQ(controller->animationClips().size(), 4u);
    EXPECT_EQ(controller->animationClips()[3]->length, 0.25f);
}
