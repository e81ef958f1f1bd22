/*
 * Checks a pool that copies an effect template, lends copies out through Show and takes them back
 * when their time is up. Idle copies wait in inPool, while idle and shown ones alike stay children
 * of the pool, so the child count gives the total and the active children are the busy ones. A
 * view counts down its remaining time from its measured duration and then returns to its pool, or
 * just hides if it has none.
 */
#include "HalvornTools/interface/Effects/VFXPool.h"
#include "HalvornTools/interface/Effects/VFXView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

using HalvornTools::VFX::VFXPool;
using HalvornTools::VFX::VFXView;
using Engine::GameObject;
using Engine::ParticleSystem;
using Engine::Vector3;

namespace {

class VFXPoolTest : public Tests::EngineFixture {
protected:
    // An inactive template: sparks for 0.5 s and smoke (on a child) for 0.8 s.
    VFXView* NewTemplate()
    {
        GameObject* object = GameObject::Create("fx");
        // Switched off before the particle systems are added, so the template itself does not
        // play.
        object->SetActive(false);
        object->AddComponent<ParticleSystem>()->duration = 0.5f;
        GameObject::Create("smoke", object->transform())->AddComponent<ParticleSystem>()->duration = 0.8f;
        auto* view = object->AddComponent<VFXView>();
        // Measured before any pool copies the template, so that the copies carry the duration.
        view->MeasureDuration();
        return view;
    }
    VFXPool* NewPool(VFXView* view, int initialCount)
    {
        GameObject* object = GameObject::Create("pool");
        // The pool stays inactive until its template and count are set, because activation is what
        // fills it.
        object->SetActive(false);
        auto* pool = object->AddComponent<VFXPool>();
        pool->template_ = view;
        pool->initialCount = initialCount;
        object->SetActive(true);
        return pool;
    }
    static int ActiveCopies(VFXPool* pool)
    {
        int active = 0;
        for (int i = 0; i < pool->transform()->childCount(); ++i)
            active += pool->transform()->GetChild(i)->gameObject()->activeSelf();
        return active;
    }
};

TEST_F(VFXPoolTest, TheDurationIsTheLongestOfTheSystemsSwitchedOn)
{
    VFXView* view = NewTemplate();
    EXPECT_FLOAT_EQ(view->duration, 0.8f);
    // The template's root is inactive throughout, yet its systems count. What matters is each
    // system's own switch and that of its child object: without the smoke 0.5 s remain, and with
    // both off the result is 0.
    view->transform()->GetChild(0)->gameObject()->SetActive(false);
    view->MeasureDuration();
    EXPECT_FLOAT_EQ(view->duration, 0.5f);
    view->GetComponent<ParticleSystem>()->SetEnabled(false);
    view->MeasureDuration();
    EXPECT_FLOAT_EQ(view->duration, 0.0f);
}

TEST_F(VFXPoolTest, ThePoolGrowsWhenAllCopiesAreBusyAndGetsThemAllBack)
{
    VFXPool* pool = NewPool(NewTemplate(), 10);
    EXPECT_EQ(pool->inPool.size(), 10u);
    EXPECT_EQ(ActiveCopies(pool), 0);
    // The first ten calls use up the waiting copies and the last two make new ones. The x of each
    // position is its call number, so child 11 must stand at 11.
    for (int i = 0; i < 12; ++i) pool->Show(Vector3(static_cast<float>(i), 0, 0));
    EXPECT_EQ(pool->transform()->childCount(), 12);
    EXPECT_EQ(ActiveCopies(pool), 12);
    EXPECT_TRUE(pool->inPool.empty());
    // Shown copies play their particles where they stand.
    auto* last = pool->transform()->GetChild(11)->GetComponent<ParticleSystem>();
    EXPECT_TRUE(last->isPlaying());
    EXPECT_EQ(last->particles().front().position, Vector3(11, 0, 0));

    Step(0.5f);
    EXPECT_EQ(ActiveCopies(pool), 12);
    // The total of 0.9 s passes the 0.8 s duration. The two extra copies are kept as well, so the
    // pool stays at 12.
    Step(0.4f);
    EXPECT_EQ(ActiveCopies(pool), 0);
    EXPECT_EQ(pool->inPool.size(), 12u);
    EXPECT_EQ(pool->transform()->childCount(), 12);
}

TEST_F(VFXPoolTest, CopiesAreReusedFirstInFirstOut)
{
    VFXPool* pool = NewPool(NewTemplate(), 2);
    // Handles taken before showing, because Show removes the copies from inPool.
    Engine::Ref<VFXView> first = pool->inPool[0], second = pool->inPool[1];
    pool->Show(Vector3::zero);
    pool->Show(Vector3::zero);
    // Returning early puts the second copy at the front of the queue, so the next Show must pick
    // it, although it was created later.
    second->remaining = 0.1f; // the second one finishes first
    Step(0.2f);
    ASSERT_EQ(pool->inPool.size(), 1u);
    Step(1.0f);
    ASSERT_EQ(pool->inPool.size(), 2u);
    EXPECT_EQ(pool->inPool[0], second);
    pool->Show(Vector3::zero);
    EXPECT_TRUE(second->gameObject()->activeSelf());
    EXPECT_FALSE(first->gameObject()->activeSelf());
}

TEST_F(VFXPoolTest, AnUnmeasuredViewReturnsOnItsFirstFrame)
{
    VFXView* view = NewTemplate();
    // Set before the pool is made, since its copies take over this value. A negative duration
    // leaves no time to count down, so the copy shows until the next step and then returns.
    view->duration = -1.0f;
    VFXPool* pool = NewPool(view, 1);
    pool->Show(Vector3::zero);
    EXPECT_EQ(ActiveCopies(pool), 1);
    Step();
    EXPECT_EQ(ActiveCopies(pool), 0);
    EXPECT_EQ(pool->inPool.size(), 1u);
}

TEST_F(VFXPoolTest, AViewWithoutAPoolHidesItselfAndShowingCopiesWaitWhilePaused)
{
    VFXView* loose = NewTemplate();
    loose->Show(Vector3(1, 1, 1), nullptr);
    EXPECT_TRUE(loose->gameObject()->activeSelf());

    Engine::Time::SetTimeScale(0.0f);
    // Five seconds pass with scaled time stopped, so the remaining 0.8 s must not shrink. After
    // that, 1 s of running time is enough to hide the view.
    Step(0.5f, 10);
    EXPECT_TRUE(loose->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(loose->remaining, 0.8f);
    Engine::Time::SetTimeScale(1.0f);
    Step(0.5f, 2);
    EXPECT_FALSE(loose->gameObject()->activeSelf());
    EXPECT_FALSE(loose->pool);
}

TEST_F(VFXPoolTest, APoolWithoutATemplateLogsAndShowsNothing)
{
    VFXPool* pool = NewPool(nullptr, 2);
    pool->Show(Vector3::zero);
    EXPECT_EQ(pool->transform()->childCount(), 0);
    // At least one entry, because the exact number of error messages is left open.
    EXPECT_GE(logs.CountContaining(Engine::LogType::Error, "has no effect template"), 1);
}

} // namespace
