/*
 * Runs a tween's clock: Update adds the frame's time to elapsed_, GetProgress folds it into 0..1
 * and OnProgress poses it. Play and the stop in Update go through SetEnabled, which resets the
 * clock and applies the pose before OnEnabledChanged is called.
 */
#include "HalvornTools/interface/Effects/TweenInTime.h"

#include "platform/engine/Awaitables.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"

namespace HalvornTools::UI {

void TweenInTime::Awake() { enabled = startsEnabled; }

float TweenInTime::GetProgress()
{
    // No cycle length: only the rest pose is defined.
    if (!(duration > 0.0f)) return 0.0f;
    // With duration 2, half is 1: elapsed 0.5 gives 0.5, 1 gives 1 and 1.5 gives 0.5 again.
    const float half = duration * 0.5f;
    return Engine::Mathf::PingPong(elapsed_, half) / half;
}

void TweenInTime::Update()
{
    if (!enabled) return;
    const float dt = realtime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    elapsed_ += dt;
    const bool finished = loopsCount > 0.0f && elapsed_ > loopsCount * duration;
    if (finished || !(duration > 0.0f)) {
        SetEnabled(false);
        return;
    }
    OnProgress(GetProgress());
}

void TweenInTime::Play(int loops)
{
    loopsCount = static_cast<float>(loops);
    // A tween already running keeps its elapsed time, as SetEnabled then returns at once; only the
    // loop count changes.
    SetEnabled(true);
}

void TweenInTime::PlayOnce() { Play(1); }

void TweenInTime::SetEnabled(bool value)
{
    if (value == enabled) return;
    elapsed_ = 0.0f;
    enabled = value;
    OnProgress(GetProgress());
    OnEnabledChanged();
}

Engine::Task<> TweenInTime::Playing(int loops)
{
    Engine::Ref<TweenInTime> self(this);
    Play(loops);
    while (self && self->enabled) co_await Engine::EndOfFrame{};
}

Engine::Task<> TweenInTime::PlayingOnce() { co_await Playing(1); }

} // namespace HalvornTools::UI
