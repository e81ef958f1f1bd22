/*
 * Drives tweens with fixed time steps and checks their progress, their stopping rules and the
 * poses they apply. A probe class records the calls that the TweenInTime base makes, which keeps
 * the base rules apart from any visual effect; the scale, colour and shake tweens are then checked
 * on real targets. Most timing checks use a cycle of 1 s, so that elapsed seconds equal cycles. A
 * tween has its own enabled state, separate from the switch of the component it is built on.
 */
#include "HalvornTools/interface/Effects/TweenColor.h"
#include "HalvornTools/interface/Effects/TweenInTime.h"
#include "HalvornTools/interface/Effects/TweenScale.h"
#include "HalvornTools/interface/Effects/TweenShake.h"
#include "platform/engine/Coroutines.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace HalvornTools::UI;
using Engine::GameObject;
using Engine::Vector3;

namespace {

// Records what the base class asks of a derived tween.
class ProbeTween : public TweenInTime {
public:
    // Holds each progress applied, in order, so back() is the current pose and the size tells how
    // many were applied.
    std::vector<float> poses;
    int changes = 0;
    // Declaring this override hides the base's other OnProgress overloads; the using declaration
    // after it makes them visible again.
    void OnProgress(float progress) override { poses.push_back(progress); }
    using TweenInTime::OnProgress;
    void OnEnabledChanged() override { ++changes; }
};

class TweenTest : public Tests::EngineFixture {
protected:
    // Puts each tween on a new GameObject, which owns it. The duration is set after the component
    // is added and before the tween is started.
    template <class T>
    T* Add(float duration = 1.0f)
    {
        auto* tween = GameObject::Create("tween")->AddComponent<T>();
        tween->duration = duration;
        return tween;
    }
    static float Scale(const Engine::Transform* t) { return t->localScale().x; }
    static float AngleZ(const Engine::Transform* t)
    {
        // Euler angles are read here as 0 to 360, so small negative turns appear near 360: 358
        // becomes -2. The shake test expects such negative angles.
        float z = t->localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
};

TEST_F(TweenTest, BaseProgressRisesToOneAtHalfACycleAndFallsBack)
{
    auto* tween = Add<ProbeTween>(1.0f);
    // Progress is a triangle wave: it rises over the first half of a cycle and falls over the
    // second. Whole cycles drop out, so 1.25 s reads like 0.25 s and gives 0.5.
    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f},
                                             {1.0f, 0.0f}, {1.25f, 0.5f}, {2.5f, 1.0f}};
    for (auto [elapsed, progress] : cases) {
        tween->SetElapsed(elapsed);
        EXPECT_NEAR(tween->GetProgress(), progress, 1e-5f) << "elapsed " << elapsed;
    }
}

TEST_F(TweenTest, SetEnabledActsOnlyOnAChangeOfState)
{
    auto* tween = Add<ProbeTween>();
    EXPECT_FALSE(tween->enabled);
    // The tween is already off, so this must neither apply a pose nor report a change.
    tween->SetEnabled(false);
    EXPECT_TRUE(tween->poses.empty());
    EXPECT_EQ(tween->changes, 0);

    tween->SetEnabled(true);
    ASSERT_EQ(tween->poses.size(), 1u);
    EXPECT_EQ(tween->poses.back(), 0.0f);
    EXPECT_EQ(tween->changes, 1);
    Step(0.2f);
    const float elapsed = tween->elapsed();
    const auto poses = tween->poses.size();
    // Enabling a running tween must not restart it: the elapsed time, the poses and the change
    // count all stay as they were.
    tween->SetEnabled(true);
    EXPECT_EQ(tween->elapsed(), elapsed);
    EXPECT_EQ(tween->poses.size(), poses);
    EXPECT_EQ(tween->changes, 1);
}

TEST_F(TweenTest, ALoopCountStopsOnTheFirstFrameBeyondItAtTheRestPose)
{
    auto* tween = Add<ProbeTween>(1.0f);
    tween->Play(1);
    // Quarters are exact in binary, so the sum is exactly 1.0. The tween stops when the elapsed
    // cycles exceed the count, not when they equal it.
    Step(0.25f, 4); // exactly 1.0 s: not beyond the cycle yet
    EXPECT_TRUE(tween->enabled);
    EXPECT_NEAR(tween->poses.back(), 0.0f, 1e-5f);
    // Cleared so that the pose found below can come from the stopping step alone.
    tween->poses.clear();
    Step(0.25f);
    EXPECT_FALSE(tween->enabled);
    // The stop applies the rest pose, not the pose of the overshooting 1.25 s.
    ASSERT_EQ(tween->poses.size(), 1u);
    EXPECT_EQ(tween->poses.back(), 0.0f);
    EXPECT_EQ(tween->elapsed(), 0.0f);
}

TEST_F(TweenTest, ZeroOrNegativeLoopCountsRunEndlessly)
{
    for (float loops : {0.0f, -1.0f}) {
        auto* tween = Add<ProbeTween>(1.0f);
        tween->SetEnabled(true);
        // Written to the field directly, so the endless rule is tested without Play. Twenty steps
        // of 0.5 s are ten cycles.
        tween->loopsCount = loops;
        Step(0.5f, 20);
        EXPECT_TRUE(tween->enabled) << loops;
        // Removed at once so that the first tween does not keep running during the second pass.
        Engine::Object::DestroyImmediate(tween->gameObject());
    }
}

TEST_F(TweenTest, PlayOnALongRunningTweenChangesOnlyTheCountAndStopsItNextFrame)
{
    auto* tween = Add<ProbeTween>(1.0f);
    tween->PlayLooped();
    Step(0.5f, 10);
    // Play does not rewind a running tween. Five cycles have already passed, more than the 3 now
    // allowed, so the next step stops it.
    tween->Play(3);
    EXPECT_TRUE(tween->enabled);
    EXPECT_NEAR(tween->elapsed(), 5.0f, 1e-4f);
    Step(0.1f);
    EXPECT_FALSE(tween->enabled);
}

TEST_F(TweenTest, ScaledTweensStandStillWhilePausedAndRealtimeOnesMoveOn)
{
    auto* scaled = Add<ProbeTween>();
    auto* realtime = Add<ProbeTween>();
    realtime->realtime = true;
    scaled->PlayLooped();
    realtime->PlayLooped();
    // A time scale of 0 stops scaled time, but the realtime tween still collects 3 * 0.1 = 0.3 s.
    Engine::Time::SetTimeScale(0.0f);
    Step(0.1f, 3);
    EXPECT_EQ(scaled->elapsed(), 0.0f);
    EXPECT_NEAR(realtime->elapsed(), 0.3f, 1e-5f);
}

TEST_F(TweenTest, ASwitchedOffComponentFreezesWithoutStopping)
{
    auto* tween = Add<ProbeTween>();
    tween->PlayLooped();
    Step(0.1f);
    // The tween's own SetEnabled would stop it and reset its time. The cast reaches the
    // component's switch of the same name, which just halts the updates, so the tween later
    // resumes from 0.1 s.
    static_cast<Engine::Behaviour*>(tween)->SetEnabled(false);
    Step(0.1f, 5);
    EXPECT_TRUE(tween->enabled);
    EXPECT_NEAR(tween->elapsed(), 0.1f, 1e-6f);
    static_cast<Engine::Behaviour*>(tween)->SetEnabled(true);
    Step(0.1f);
    EXPECT_NEAR(tween->elapsed(), 0.2f, 1e-6f);
}

TEST_F(TweenTest, ATweenOfNoDurationCompletesAtOnceWithoutDividing)
{
    // Even an endless count must end here, since a cycle of length 0 would otherwise divide by
    // zero. The loop over the poses checks that no NaN reached the derived class.
    for (float loops : {1.0f, -1.0f}) {
        auto* tween = Add<ProbeTween>(0.0f);
        Engine::Task<> playing = tween->Playing(static_cast<int>(loops));
        EXPECT_EQ(tween->poses.back(), 0.0f);
        Step(0.1f);
        EXPECT_FALSE(tween->enabled);
        EXPECT_TRUE(playing.IsCompletedSuccessfully()) << loops;
        for (float pose : tween->poses) EXPECT_FALSE(std::isnan(pose));
    }
}

TEST_F(TweenTest, PlayingCompletesWhenStoppedByItsCountOrFromOutside)
{
    auto* tween = Add<ProbeTween>(1.0f);
    Engine::Task<> once = tween->PlayingOnce();
    // At 0.9 s the cycle is unfinished; the next step reaches 1.2 s and completes the task.
    Step(0.3f, 3);
    EXPECT_FALSE(once.IsCompleted());
    Step(0.3f);
    EXPECT_TRUE(once.IsCompletedSuccessfully());

    Engine::Task<> endless = tween->Playing(-1);
    Step(0.5f, 10);
    EXPECT_FALSE(endless.IsCompleted());
    // An endless tween does not end by itself, so its task depends on this call. The step
    // afterwards gives the waiting task a frame in which to finish.
    tween->SetEnabled(false);
    Step(0.1f);
    EXPECT_TRUE(endless.IsCompletedSuccessfully());
}

TEST_F(TweenTest, TweenScaleScalesItsTargetUniformly)
{
    auto* tween = Add<TweenScale>();
    GameObject* target = GameObject::Create("target");
    tween->tgt = target->transform();
    tween->tgtScale = 2.0f;
    // The scale runs from 1 to tgtScale: 1 + 0.25 * (2 - 1) = 1.25.
    tween->OnProgress(0.25f);
    EXPECT_EQ(target->transform()->localScale(), Vector3(1.25f, 1.25f, 1.25f));
    tween->OnProgress(3.0f); // clamped
    EXPECT_EQ(target->transform()->localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, TweenColorKeepsTheColourItWasCreatedWithAndPutsItBackOnStop)
{
    GameObject* object = GameObject::Create("tween");
    // Kept inactive until the target and its colour are set, so that the tween finds white when it
    // records its start colour on activation.
    object->SetActive(false);
    auto* image = object->AddComponent<Engine::UI::Image>();
    image->color = Engine::Color::white;
    auto* tween = object->AddComponent<TweenColor>();
    tween->tgt = image;
    tween->tgtColor = Engine::Color(0, 0, 0, 1);
    object->SetActive(true);

    tween->OnProgress(0.5f);
    EXPECT_EQ(image->color, Engine::Color(0.5f, 0.5f, 0.5f, 1));
    image->color = Engine::Color::red; // set by others while stopped
    // Starting applies progress 0 from the recorded white, so the red set in between is
    // overwritten and does not become the new start colour.
    tween->SetEnabled(true);
    EXPECT_EQ(tween->startCol, Engine::Color::white);
    EXPECT_EQ(image->color, Engine::Color::white);
    // A quarter of the 1 s cycle is progress 0.5 on the triangle wave, halfway from white to
    // black.
    Step(0.25f);
    EXPECT_EQ(image->color, Engine::Color(0.5f, 0.5f, 0.5f, 1));
    tween->SetEnabled(false);
    EXPECT_EQ(image->color, Engine::Color::white);
}

TEST_F(TweenTest, TweenShakeShakesFirstThenPulses)
{
    auto* shake = Add<TweenShake>();
    // With no target set, tr() falls back to the tween's own transform.
    Engine::Transform* tr = shake->tr();
    EXPECT_EQ(tr, shake->transform());
    // Splits the cycle in two: the shake runs from 0 to f and the idle pulse fills the rest. The
    // cases are written in terms of f, so they hold if its default changes. The shake grows to 1.2
    // at its middle and is half as strong a quarter of the way in; the pulse peaks at 1.05 without
    // turning.
    const float f = shake->idleTimeFraction;
    struct Case {
        float progress;
        float scale;
        float angle;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f},
        {f * 0.5f, 1.2f, 5.0f * std::cos(5.0f)},  // the shake's peak
        {f * 0.25f, 1.1f, 0.5f * 5.0f * std::cos(2.5f)},
        {f, 1.0f, 0.0f},                           // the end of the shake phase
        {f + (1 - f) * 0.25f, 1.025f, 0.0f},       // idle pulses
        {f + (1 - f) * 0.5f, 1.05f, 0.0f},
        {1.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        shake->OnProgress(c.progress);
        EXPECT_NEAR(Scale(tr), c.scale, 1e-4f) << c.progress;
        EXPECT_NEAR(AngleZ(tr), c.angle, 1e-3f) << c.progress;
    }
    // The progress is a sawtooth over whole cycles.
    shake->SetElapsed(2.25f);
    // Unlike the base's triangle wave, which would give 0.5 here, this progress is the plain
    // fraction of the cycle.
    EXPECT_NEAR(shake->GetProgress(), 0.25f, 1e-5f);
}

TEST_F(TweenTest, TweenShakePlayOnceEndsInsideTheLastPulseButPlayingOnceRunsAWholeCycle)
{
    auto* shake = Add<TweenShake>();
    GameObject* target = GameObject::Create("target");
    shake->tgt = target->transform();
    shake->PlayOnce();
    // PlayOnce sets a count just below one cycle, so the tween ends at the first step beyond 0.91
    // s. The stop restores the rest pose, although the scale was still in mid pulse at 0.9 s.
    EXPECT_NEAR(shake->loopsCount, 0.91f, 1e-6f);
    Step(0.1f, 9); // 0.9 s
    EXPECT_TRUE(shake->enabled);
    EXPECT_NE(Scale(target->transform()), 1.0f);
    Step(0.02f); // 0.92 s
    EXPECT_FALSE(shake->enabled);
    EXPECT_EQ(Scale(target->transform()), 1.0f);
    EXPECT_EQ(target->transform()->localRotation(), Engine::Quaternion::identity);

    // PlayingOnce uses a full cycle instead, so the tween still runs at 0.95 s, where PlayOnce
    // would have stopped, and ends with the step to 1.05 s.
    Engine::Task<> once = shake->PlayingOnce();
    Step(0.1f, 9);
    Step(0.05f);
    EXPECT_TRUE(shake->enabled); // 0.95 s
    Step(0.1f);
    EXPECT_TRUE(once.IsCompletedSuccessfully());
}

} // namespace
