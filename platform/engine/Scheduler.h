#pragma once

#include "platform/engine/Task.h"

#include <coroutine>
#include <cstdint>
#include <map>
#include <vector>

namespace Engine {

class Object;

// The main-thread scheduler: resumes waiting coroutines at fixed points of the frame and keeps
// the coroutines started with Coroutines::Start until they finish.
//
// Each frame (see Runtime::Step) it resumes, after all Update hooks and before LateUpdate, the
// waits whose frame or time has come, and after LateUpdate and rendering the end-of-frame
// waits. A wait registered while its phase runs waits for that phase of a later frame.
class Scheduler {
public:
    enum class WaitKind { Frames, ScaledTime, RealTime, EndOfFrame, Posted };

    // Base of the awaitables: registers the waiting coroutine and unregisters it again when
    // the coroutine is destroyed before the wait is over.
    class Wait {
    public:
        Wait() = default;
        Wait(const Wait&) {}
        Wait& operator=(const Wait&) = delete;
        ~Wait();

    protected:
        // Throws std::logic_error when no engine runtime exists.
        void Suspend(WaitKind kind, double target, std::coroutine_handle<> handle, PromiseBase* promise);

    private:
        friend class Scheduler;
        Scheduler* scheduler_ = nullptr;
        std::uint64_t id_ = 0;
    };

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The running engine's scheduler; throws std::logic_error when no Runtime exists.
    static Scheduler& Current();

    void ResumeDue();
    void ResumeEndOfFrame();
    // Frees started coroutines that finished, were cancelled or lost their owner. Runs only
    // when no coroutine is being resumed.
    void Reap();
    // Cancels and frees everything (engine shutdown).
    void Shutdown();

    // Takes over a started coroutine (see Coroutines::Start).
    void Adopt(std::coroutine_handle<> handle, PromiseBase& promise, const Object* owner);
    // Started coroutines owned by this object stop at their current wait.
    void CancelOwnedBy(const Object* owner);

    std::size_t waitingCount() const { return waiters_.size(); }
    std::size_t runningCount() const { return started_.size(); }

private:
    friend void Detail::NotifyDetachedFinished(Scheduler&, PromiseBase&);

    struct Waiter {
        WaitKind kind;
        double target;
        std::coroutine_handle<> handle;
        PromiseBase* promise;
        Wait* wait;
    };
    struct Started {
        std::coroutine_handle<> handle;
        PromiseBase* promise;
        bool finished;
    };

    template <typename IsDue>
    void ResumeWhere(IsDue isDue);
    void Resume(const Waiter& waiter);
    void OnStartedFinished(PromiseBase& promise);

    std::map<std::uint64_t, Waiter> waiters_;
    std::uint64_t nextId_ = 1;
    std::vector<Started> started_;
    int resuming_ = 0;
};

} // namespace Engine
