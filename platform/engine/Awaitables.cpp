/*
 * Turns each wait into a kind and a deadline handed to Suspend: a frame number for frame waits, a
 * clock reading for seconds, and 0 for the end of frame.
 */
#include "platform/engine/Awaitables.h"

#include "platform/engine/Time.h"

namespace Engine {

void NextFrame::SuspendFrames(int frames, std::coroutine_handle<> handle, PromiseBase* promise)
{
    Suspend(Scheduler::WaitKind::Frames, static_cast<double>(Time::frameCount()) + frames, handle, promise);
}

void EndOfFrame::SuspendAt(std::coroutine_handle<> handle, PromiseBase* promise)
{
    Suspend(Scheduler::WaitKind::EndOfFrame, 0, handle, promise);
}

void SecondsWait::SuspendUntil(Scheduler::WaitKind kind, double now, std::coroutine_handle<> handle, PromiseBase* promise)
{
    // The sum is made in double: with now at 100.0 and seconds at 2.5 the deadline is 102.5.
    Suspend(kind, now + seconds, handle, promise);
}

void WaitForSeconds::SuspendFor(std::coroutine_handle<> handle, PromiseBase* promise)
{
    SuspendUntil(Scheduler::WaitKind::ScaledTime, Time::timeAsDouble(), handle, promise);
}

void WaitForSecondsRealtime::SuspendFor(std::coroutine_handle<> handle, PromiseBase* promise)
{
    SuspendUntil(Scheduler::WaitKind::RealTime, Time::realtimeSinceStartupAsDouble(), handle, promise);
}

} // namespace Engine
