/*
 * Steps the clock through two small feedback effects. FadeText plays on a copy of a hidden
 * template, which drifts, fades out and removes itself, and the returned task completes at the
 * end. MultiplierButtonView is driven by repeated UpdateView calls, and its animator triggers must
 * fire when the shown state changes, not on every call; after a hide it stays active until its
 * clip has had time to play.
 */
#include "HalvornTools/interface/Effects/FadeText.h"
#include "HalvornTools/interface/Effects/MultiplierButtonView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Animator.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using HalvornTools::UI::FadeText;
using HalvornTools::UI::MultiplierButtonView;
using Engine::GameObject;
using Engine::Vector3;

namespace {

class FadeTextTest : public Tests::EngineFixture {
protected:
    FadeText* NewTemplate()
    {
        GameObject* object = GameObject::Create("fade");
        auto* label = object->AddComponent<Engine::UI::Text>();
        auto* fade = object->AddComponent<FadeText>();
        fade->label = label;
        return fade;
    }
};

TEST_F(FadeTextTest, ACopyDriftsAndFadesThenIsRemovedWhileTheTemplateStaysHidden)
{
    FadeText* fade = NewTemplate();
    GameObject* parent = GameObject::Create("parent");
    Engine::Task<> play = fade->PlayInstance("+5", Vector3(100, 50, 0), parent->transform());
    EXPECT_FALSE(fade->gameObject()->activeSelf());
    ASSERT_EQ(parent->transform()->childCount(), 1);
    Engine::Transform* copy = parent->transform()->GetChild(0);
    auto* label = copy->gameObject()->GetComponent<Engine::UI::Text>();
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_EQ(label->text, "+5");
    EXPECT_EQ(label->color.a, 1.0f);
    EXPECT_EQ(copy->position(), Vector3(100, 50, 0));

    // Ten frames are a third of a second. The alpha falls by 1 per second, to 2/3, while the copy
    // moves 10 units per second in x and 30 in y, which gives 3.33 and 10.
    Step(1.0f / 30.0f, 10);
    EXPECT_NEAR(label->color.a, 2.0f / 3.0f, 1e-4f);
    EXPECT_NEAR(copy->position().x, 100.0f + 10.0f / 3.0f, 1e-3f);
    EXPECT_NEAR(copy->position().y, 50.0f + 10.0f, 1e-3f);
    EXPECT_FALSE(fade->gameObject()->activeSelf());

    // The template's own label is untouched.
    EXPECT_EQ(fade->label->text, "");
    EXPECT_EQ(fade->label->color.a, 1.0f);

    // The text lasts one second, or 30 frames. Checking at 28 and at 31 keeps clear of rounding in
    // the summed frame times.
    Step(1.0f / 30.0f, 18); // 28 frames
    EXPECT_EQ(parent->transform()->childCount(), 1);
    Step(1.0f / 30.0f, 3);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_TRUE(play.IsCompletedSuccessfully());
}

TEST_F(FadeTextTest, SeveralTextsFloatAtOnceAndPauseHoldsThem)
{
    FadeText* fade = NewTemplate();
    GameObject* parent = GameObject::Create("parent");
    Engine::Task<> a = fade->PlayInstance("a", Vector3::zero, parent->transform());
    Step(0.5f);
    Engine::Task<> b = fade->PlayInstance("b", Vector3::zero, parent->transform());
    EXPECT_EQ(parent->transform()->childCount(), 2);
    Engine::Time::SetTimeScale(0.0f);
    // Five seconds of real time pass, far more than either text has left, yet both remain.
    Step(0.5f, 10);
    EXPECT_EQ(parent->transform()->childCount(), 2);
    Engine::Time::SetTimeScale(1.0f);
    // The first text is now at 0.5 + 0.6 = 1.1 s of game time and done; the second is at 0.6 s and
    // needs the next two steps.
    Step(0.3f, 2);
    EXPECT_TRUE(a.IsCompleted());
    EXPECT_FALSE(b.IsCompleted());
    Step(0.3f, 2);
    EXPECT_TRUE(b.IsCompleted());
}

class MultiplierButtonViewTest : public Tests::EngineFixture {
protected:
    MultiplierButtonViewTest()
    {
        GameObject* object = GameObject::Create("badge");
        auto* anim = object->AddComponent<Engine::UI::Animator>();
        auto controller = std::make_shared<Engine::UI::AnimatorController>();
        controller->states.push_back({"idle", std::make_shared<Engine::UI::AnimationClip>(), 1.0f, ""});
        anim->runtimeAnimatorController = controller;
        animator = anim;
        view = object->AddComponent<MultiplierButtonView>();
        view->animator = anim;
        // The length of this clip sets how long the view stays active after a hide.
        view->deactivationClip = std::make_shared<Engine::UI::AnimationClip>();
        view->deactivationClip->name = "hide";
        view->deactivationClip->length = 0.5f;
        view->multiplier = GameObject::Create("label", object->transform())->AddComponent<Engine::UI::Text>();
        view->remainingTimeFill = GameObject::Create("fill", object->transform())->AddComponent<Engine::UI::Image>();
        // Puts the view into its hidden state, from which the tests start.
        view->UpdateView(false, 1, 0, 1);
    }
    // Reads a trigger and clears it, so that a later call reports just what was set in between.
    bool Fired(const char* trigger)
    {
        const bool set = animator->IsTriggerSet(trigger);
        animator->ResetTrigger(trigger);
        return set;
    }
    bool active() const { return view->gameObject()->activeSelf(); }

    Engine::UI::Animator* animator = nullptr;
    MultiplierButtonView* view = nullptr;
};

TEST_F(MultiplierButtonViewTest, ShowsTheMultiplierRoundedHalfToEvenAndTheTimePassed)
{
    // A half goes to the even neighbour, so 2.5 shows x2 while 3.5 shows x4; 2.51 is past the half
    // and goes up to 3.
    const std::pair<double, const char*> cases[] = {{2.5, "x2"}, {3.5, "x4"}, {1.0, "x1"}, {2.51, "x3"}};
    for (auto [multiplier, text] : cases) {
        view->UpdateView(true, multiplier, 3, 12);
        EXPECT_EQ(view->multiplier->text, text) << multiplier;
    }
    // From the last call in the loop: 3 of 12 gives a quarter.
    EXPECT_EQ(view->remainingTimeFill->fillAmount, 0.25f);
    // A total time of zero shows as full instead of being divided by.
    view->UpdateView(true, 2, 1, 0);
    EXPECT_EQ(view->remainingTimeFill->fillAmount, 1.0f);
}

TEST_F(MultiplierButtonViewTest, AppearsOnceAndStaysVisibleForTheDisappearClip)
{
    EXPECT_FALSE(active());
    // Hidden already, so a second hide must set off nothing.
    view->UpdateView(false, 1, 0, 1);
    EXPECT_FALSE(Fired("activate"));
    EXPECT_FALSE(Fired("deactivate"));

    view->UpdateView(true, 2, 0, 10);
    EXPECT_TRUE(active());
    EXPECT_TRUE(Fired("activate"));
    view->UpdateView(true, 2, 1, 10);
    EXPECT_FALSE(Fired("activate"));

    view->UpdateView(false, 2, 1, 10);
    EXPECT_TRUE(Fired("deactivate"));
    EXPECT_TRUE(view->isHiding());
    EXPECT_EQ(view->hidingRemainingTime(), 0.5f);
    EXPECT_TRUE(active());
    // 0.4 s of the 0.5 s countdown; the next step brings it to 0.6 s and ends it.
    Step(0.2f, 2);
    EXPECT_TRUE(active());
    Step(0.2f);
    EXPECT_FALSE(active());
    EXPECT_FALSE(view->isHiding());
}

TEST_F(MultiplierButtonViewTest, ShownAgainWhileHidingItIsNotHiddenByTheOldCountdown)
{
    view->UpdateView(true, 2, 0, 10);
    // Clears the trigger of the first showing, so that the check further down can only see the
    // second one.
    Fired("activate");
    view->UpdateView(false, 2, 0, 10);
    EXPECT_TRUE(Fired("deactivate"));
    Step(0.2f);
    view->UpdateView(true, 2, 0, 10);
    EXPECT_TRUE(Fired("activate"));
    EXPECT_FALSE(view->isHiding());
    // The old countdown had 0.3 s left. A full second passes here, so it would have hidden the
    // view had it still been running.
    Step(0.2f, 5);
    EXPECT_TRUE(active());
    EXPECT_TRUE(view->shown());
}

} // namespace
