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

void WaitForSeconds::SuspendFor(std::coroutine_handle<> handle, PromiseBase* promise)
{
    Suspend(Scheduler::WaitKind::ScaledTime, Time::timeAsDouble() + seconds, handle, promise);
}

void WaitForSecondsRealtime::SuspendFor(std::coroutine_handle<> handle, PromiseBase* promise)
{
    Suspend(Scheduler::WaitKind::RealTime, Time::realtimeSinceStartupAsDouble() + seconds, handle, promise);
}

} // namespace Engine
