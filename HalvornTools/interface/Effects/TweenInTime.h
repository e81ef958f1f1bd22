#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Task.h"

namespace HalvornTools::UI {

// A component that animates one visual property over time. It counts its own time (scaled,
// or unscaled when realtime) and turns it into a progress 0..1 that a derived tween poses.
// Its running flag `enabled` and SetEnabled are the tween's own and hide the component's
// engine-level switch (reach that through Engine::Behaviour): a switched-off component
// freezes the tween in its pose without stopping it.
class TweenInTime : public Engine::Behaviour {
public:
    // Seconds of one cycle; 0 or less finishes the tween on its first frame.
    float duration = 1.0f;
    bool startsEnabled = false;
    // Cycles after which the tween stops by itself; 0 or below runs endlessly.
    float loopsCount = -1.0f;
    bool realtime = false;
    // The tween is running.
    bool enabled = false;

    float elapsed() const { return elapsed_; }
    void SetElapsed(float value) { elapsed_ = value; }

    virtual void OnEnabledChanged() {}
    virtual void OnProgress(float progress) = 0;
    // Sets enabled from startsEnabled; no pose yet.
    void Awake() override;
    // Rises 0 -> 1 over the first half of a cycle and back over the second.
    virtual float GetProgress();
    void Update() override;
    virtual void Play(int loopsCount);
    virtual void PlayOnce();

    // Starts or stops: elapsed restarts at 0 and the pose at elapsed 0 is applied. Nothing
    // when the state is the same already.
    void SetEnabled(bool value);
    void OnProgress() { OnProgress(GetProgress()); }
    void PlayLooped() { Play(-1); }
    // Completes at the end of the frame in which the tween has stopped, by its loop count or
    // from outside; an endless one only from outside.
    Engine::Task<> Playing(int loopsCount);
    Engine::Task<> PlayingOnce();

protected:
    TweenInTime() = default;
    TweenInTime(const TweenInTime&) = default;

private:
    float elapsed_ = 0.0f;
};

} // namespace HalvornTools::UI
