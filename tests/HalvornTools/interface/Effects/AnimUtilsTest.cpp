/*
 * Checks the arithmetic that fits an intro and whole loops of an animation into a given duration,
 * and the helpers that ask an Animator whether it is playing and walk through its clips.
 */
#include "HalvornTools/interface/Effects/AnimUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Animator.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using HalvornTools::UI::AnimUtils;
using namespace Engine::UI;

namespace {

class AnimUtilsTest : public Tests::EngineFixture {};

TEST_F(AnimUtilsTest, FittingPicksWholeLoopsHalfToEvenAndTheRateThatFillsTheDuration)
{
    // (60 - 10) / 20 = 2.5 loops: 2.
    auto [fps, loops] = AnimUtils::FitDurationFPS(2.0f, 10, 20, 30.0f);
    EXPECT_EQ(loops, 2);
    // Two loops make 10 + 2 x 20 = 50 frames, and 50 frames in 2 seconds need 25 per second.
    EXPECT_FLOAT_EQ(fps, 25.0f);
    // Never fewer than one loop.
    std::tie(fps, loops) = AnimUtils::FitDurationFPS(1.0f, 30, 10, 30.0f);
    // The intro alone fills the second at 30 frames, which leaves 0 loops, raised to 1. The 30 +
    // 10 = 40 frames then need a rate of 40.
    EXPECT_EQ(loops, 1);
    EXPECT_FLOAT_EQ(fps, 40.0f);

    auto [speed, n] = AnimUtils::FitDuration(3.0f, 1.0f, 0.5f, 1.0f);
    // (3 - 1) / 0.5 gives exactly 4 loops, so the speed passed in stays as it is.
    EXPECT_EQ(n, 4);
    EXPECT_FLOAT_EQ(speed, 1.0f);
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);

    // Divisors of zero are refused with an error and a neutral answer.
    EXPECT_EQ(AnimUtils::FitDurationFPS(2.0f, 10, 0, 30.0f), std::make_pair(30.0f, 1));
    // The neutral answer is the rate or speed passed in, with one loop.
    EXPECT_EQ(AnimUtils::FitDuration(0.0f, 1.0f, 0.5f, 2.0f), std::make_pair(2.0f, 1));
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 2);
}

TEST_F(AnimUtilsTest, IsPlayingUntilTheClipEndsAndClipsAreVisitedInOrder)
{
    auto controller = std::make_shared<AnimatorController>();
    auto appear = std::make_shared<AnimationClip>();
    appear->name = "appear";
    appear->length = 0.5f;
    auto idle = std::make_shared<AnimationClip>();
    idle->name = "idle";
    controller->states = {{"appear", appear, 1.0f, ""}, {"idle", idle, 1.0f, ""}};
    auto* animator = Engine::GameObject::Create("anim")->AddComponent<Animator>();
    animator->runtimeAnimatorController = controller;

    EXPECT_TRUE(AnimUtils::IsPlaying(animator));
    // Moves the animator alone by 0.6 s, past the 0.5 s of the first state's clip, which plays
    // without being started by hand.
    animator->Update(0.6f);
    EXPECT_FALSE(AnimUtils::IsPlaying(animator));

    // All clips of the controller are visited, including idle, which has not been played.
    std::vector<std::string> names;
    AnimUtils::IterateClips(animator, [&](const std::shared_ptr<AnimationClip>& clip) { names.push_back(clip->name); });
    EXPECT_EQ(names, (std::vector<std::string>{"appear", "idle"}));
}

} // namespace
