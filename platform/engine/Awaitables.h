#pragma once

#include "platform/engine/Scheduler.h"

#include <coroutine>

namespace Engine {

// The engine's waits, for co_await inside a Task. Each resumes on the main thread:
//
// | wait                          | resumes in                                               |
// |-------------------------------|----------------------------------------------------------|
// | NextFrame                     | the next frame, after its Update hooks, before LateUpdate |
// | WaitFrames(n)                 | the same phase, n frames later (n <= 0: no wait at all)  |
// | WaitForSeconds(s)             | that phase of the first frame whose scaled Time::time()  |
// |                               | has grown by s (never while the time scale is 0)        |
// | WaitForSecondsRealtime(s)     | that phase of the first frame whose realtimeSinceStartup |
// |                               | has grown by s (also while paused)                       |
// | EndOfFrame                    | the end of the current frame, after LateUpdate and       |
// |                               | rendering (awaited between frames or in that very phase: |
// |                               | the end of the next frame)                               |
//
// "Next frame" counts from the frame running when the wait starts, so NextFrame awaited in
// frame 5 (in any phase, or between frames 5 and 6) resumes in frame 6. Seconds of 0 or less
// do not wait. Time comparisons allow 10 microseconds of float rounding.

struct NextFrame : Scheduler::Wait {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SuspendFrames(1, handle, PromiseOf(handle));
    }
    void await_resume() const noexcept {}

protected:
    void SuspendFrames(int frames, std::coroutine_handle<> handle, PromiseBase* promise);
};

struct WaitFrames : NextFrame {
    explicit WaitFrames(int frames) : frames(frames) {}
    bool await_ready() const noexcept { return frames <= 0; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SuspendFrames(frames, handle, PromiseOf(handle));
    }
    int frames;
};

struct EndOfFrame : Scheduler::Wait {
    bool await_ready() const noexcept { return false; }
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SuspendAt(handle, PromiseOf(handle));
    }
    void await_resume() const noexcept {}

private:
    void SuspendAt(std::coroutine_handle<> handle, PromiseBase* promise);
};

// Shared by the two seconds waits: they differ only in the clock they count on.
struct SecondsWait : Scheduler::Wait {
    explicit SecondsWait(float seconds) : seconds(seconds) {}
    bool await_ready() const noexcept { return !(seconds > 0); }
    void await_resume() const noexcept {}
    float seconds;

protected:
    void SuspendUntil(Scheduler::WaitKind kind, double now, std::coroutine_handle<> handle, PromiseBase* promise);
};

struct WaitForSeconds : SecondsWait {
    using SecondsWait::SecondsWait;
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SuspendFor(handle, PromiseOf(handle));
    }

private:
    void SuspendFor(std::coroutine_handle<> handle, PromiseBase* promise);
};

struct WaitForSecondsRealtime : SecondsWait {
    using SecondsWait::SecondsWait;
    template <typename Promise>
    void await_suspend(std::coroutine_handle<Promise> handle)
    {
        SuspendFor(handle, PromiseOf(handle));
    }

private:
    void SuspendFor(std::coroutine_handle<> handle, PromiseBase* promise);
};

} // namespace Engine
