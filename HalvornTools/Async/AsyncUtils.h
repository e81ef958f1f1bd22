#pragma once

#include "platform/engine/Task.h"

#include <functional>

namespace HalvornTools {

// Waits that resume on the main thread at frame boundaries. "The end of the frame" is the
// engine's end-of-frame phase, after the frame's updates and its drawing; the waits in
// seconds resume in the coroutine phase (after Update) of the first frame at which that much
// time has passed. Each needs a running engine.
class AsyncUtils {
public:
    // Calls onProgressUpdated(elapsed / duration) at once and then at the end of every frame
    // until duration has passed, then once with exactly 1; elapsed grows by the frame's scaled
    // delta (real delta when realTime) at each call, so the frame it starts in counts twice.
    // A duration of 0 or less calls it once, with 1, and completes before returning. With
    // scaled time and a time scale of 0 it never ends: run it in real time while paused.
    static Engine::Task<> SecondsWithProgress(float duration, std::function<void(float)> onProgressUpdated,
                                              bool realTime = false);

    // Fire and forget; an empty action is skipped, one that throws is logged by the engine.
    static void ExecuteAfter(float duration, std::function<void()> action);
    static void ExecuteAfterRealTime(float duration, std::function<void()> action);
    // At the end of the current frame (of the next one when called between frames or at the
    // end of a frame).
    static void ExecuteNextFrame(std::function<void()> action);
    // After FramesCount(frames); at once for 0 or less.
    static void ExecuteAfterFrames(int frames, std::function<void()> action);

    // The end of a frame, frames times in a row: called during a frame, 1 completes at its end,
    // 2 at the end of the next one. 0 or less completes at once.
    static Engine::Task<> FramesCount(int frames);

    // Outside release builds, HLVSettings' simulatedInternetDelay seconds of real time (so also
    // while paused); nothing in release builds.
    static Engine::Task<> SimulateInternetDelayIfDebug();
};

} // namespace HalvornTools
