/*
 * Checks the lookup of clips by name and the rule for when a shown animation is moved. The fixture
 * builds an animator with two clips and zero speed, so the shown time changes only through Play or
 * UpdateShownAnimation.
 */
#include "HalvornTools/Utils/UtilsAnimation.h"

#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace HalvornTools;
using Engine::UI::AnimationClip;
using Engine::UI::Animator;
using Engine::UI::AnimatorController;

class UtilsAnimationTest : public Tests::EngineFixture {
protected:
    UtilsAnimationTest()
    {
        auto controller = std::make_shared<AnimatorController>();
        controller->states.push_back({"idle", Clip("idle", 1), 1.0f, ""});
        controller->states.push_back({"run", Clip("run", 2), 1.0f, ""});
        animator = Engine::GameObject::Create("animated")->AddComponent<Animator>();
        animator->runtimeAnimatorController = controller;
        animator->speed = 0; // frames must not move the shown time
    }
    static std::shared_ptr<AnimationClip> Clip(const std::string& name, float length)
    {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = name;
        clip->length = length;
        return clip;
    }
    // The factor 2 is the length of run, so this holds only while that state is shown.
    float ShownSeconds() const { return animator->GetCurrentAnimatorStateInfo().normalizedTime * 2; }

    Animator* animator = nullptr;
};

TEST_F(UtilsAnimationTest, ClipsByNameInControllerOrder)
{
    auto clips = Utils::GetClipsDict(animator);
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips.begin()->first, "idle");
    EXPECT_EQ(clips.at("run")->length, 2);

    // The state name is new, but clips are keyed by clip name, and a second run is an error.
    animator->runtimeAnimatorController->states.push_back({"run again", Clip("run", 3), 1.0f, ""});
    EXPECT_THROW(Utils::GetClipsDict(animator), std::invalid_argument);
    EXPECT_THROW(Utils::GetClipsDict(nullptr), Engine::MissingReferenceError);
}

TEST_F(UtilsAnimationTest, JumpsOnlyForAnotherStateOrALargeDrift)
{
    const auto clips = Utils::GetClipsDict(animator);
    // The time passed is a fraction: 0.5 of the 2 second clip is 1 second.
    Utils::UpdateShownAnimation("run", 0.5f, animator, clips); // idle is shown: jump
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "run");
    EXPECT_NEAR(ShownSeconds(), 1.0f, 1e-5);

    struct Case {
        float shownSeconds, expectedAfter;
    };
    // The target is 1 second. Being off by 0.1 or 0.15 is left alone; being off by 0.3 either way
    // moves back to the target.
    for (auto c : {Case{0.9f, 0.9f}, Case{0.7f, 1.0f}, Case{1.15f, 1.15f}, Case{1.3f, 1.0f}}) {
        animator->Play("run", 0, c.shownSeconds / 2);
        Utils::UpdateShownAnimation("run", 0.5f, animator, clips);
        EXPECT_NEAR(ShownSeconds(), c.expectedAfter, 1e-5) << c.shownSeconds;
    }

    Utils::UpdateShownAnimation("jump", 0.5f, animator, clips); // no such clip
    EXPECT_EQ(animator->GetCurrentAnimatorStateInfo().name, "run");
}

} // namespace
