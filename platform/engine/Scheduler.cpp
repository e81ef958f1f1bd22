/*
 * Keeps two collections: waits, keyed by a rising id, and started coroutines, which it owns. A
 * coroutine that suspends adds a waiter; ResumeDue and ResumeEndOfFrame pick the waiters that are
 * due, remove each one and resume its coroutine, then let Reap destroy started coroutines that are
 * finished or may no longer run. Cancelling and finishing only set flags, so a coroutine frame is
 * not freed while code inside it may still be running.
 */
#include "platform/engine/Scheduler.h"

#include "platform/engine/Log.h"
#include "platform/engine/Object.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"

#include <stdexcept>

namespace Engine {

namespace {

// Float time sums drift by a few ulps; a wait due within this margin counts as due.
constexpr double kTimeTolerance = 1e-5;

} // namespace

namespace Detail {

void NotifyDetachedFinished(Scheduler& scheduler, PromiseBase& promise) { scheduler.OnStartedFinished(promise); }

void LogUnobservedError(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (...) {
        Debug::LogCurrentException("in a task whose failure nobody awaited");
    }
}

} // namespace Detail

// A wait destroyed while still registered takes its entry along, so the scheduler never resumes a
// destroyed coroutine. The pointer is null once the wait was resumed or the scheduler shut down.
Scheduler::Wait::~Wait()
{
    if (scheduler_) scheduler_->waiters_.erase(id_);
}

// The unit of target depends on kind: a frame number for Frames, seconds for ScaledTime and
// RealTime; the other kinds ignore it. The entry keeps this Wait's address, so the Wait must not
// move while registered.
void Scheduler::Wait::Suspend(WaitKind kind, double target, std::coroutine_handle<> handle, PromiseBase* promise)
{
    Scheduler& scheduler = Scheduler::Current();
    scheduler_ = &scheduler;
    id_ = scheduler.nextId_++;
    scheduler.waiters_.emplace(id_, Waiter{kind, target, handle, promise, this});
}

Scheduler& Scheduler::Current()
{
    Runtime* runtime = Runtime::Find();
    if (!runtime) throw std::logic_error("No engine runtime: coroutines need a running Engine::Runtime");
    return runtime->scheduler();
}

Scheduler::~Scheduler() { Shutdown(); }

template <typename IsDue>
void Scheduler::ResumeWhere(IsDue isDue)
{
    // Only waits registered before this pass: one that waits again waits for a later frame.
    const std::uint64_t limit = nextId_;
    // Ids are gathered first because resuming a coroutine can add or erase waiters, which would
    // upset a loop over the map. The map is sorted by id, so with nextId_ at 8 the scan covers ids
    // up to 7 and stops at the first newer one.
    std::vector<std::uint64_t> due;
    for (const auto& [id, waiter] : waiters_) {
        if (id >= limit) break;
        if (isDue(waiter)) due.push_back(id);
    }
    for (std::uint64_t id : due) {
        auto it = waiters_.find(id);
        // Gone already: its coroutine was destroyed by an earlier one in this pass.
        if (it == waiters_.end()) continue;
        Waiter waiter = it->second;
        waiters_.erase(it);
        // The entry is already erased, so the Wait must forget the scheduler before its coroutine
        // runs on and destroys it.
        waiter.wait->scheduler_ = nullptr;
        Resume(waiter);
    }
    Reap();
}

void Scheduler::Resume(const Waiter& waiter)
{
    if (waiter.promise && !waiter.promise->MayResume()) return;
    // A count, not a flag, since a resumed coroutine may cause another resume; Reap does nothing
    // until it is back to 0.
    ++resuming_;
    try {
        waiter.handle.resume();
    } catch (...) {
        // Our tasks keep their exceptions; only a foreign coroutine type can throw here.
        Debug::LogCurrentException("in a coroutine");
    }
    --resuming_;
}

void Scheduler::ResumeDue()
{
    const int frame = Time::frameCount();
    const double time = Time::timeAsDouble();
    const double realtime = Time::realtimeSinceStartupAsDouble();
    ResumeWhere([&](const Waiter& waiter) {
        switch (waiter.kind) {
        case WaitKind::Frames: return frame >= waiter.target;
        // With a target of 2.0 and a time of 1.999995, the sum is 2.000005 and the wait is over in
        // this frame instead of the next.
        case WaitKind::ScaledTime: return time + kTimeTolerance >= waiter.target;
        case WaitKind::RealTime: return realtime + kTimeTolerance >= waiter.target;
        case WaitKind::Posted: return true;
        case WaitKind::EndOfFrame: return false;
        }
        return false;
    });
}

void Scheduler::ResumeEndOfFrame()
{
    ResumeWhere([](const Waiter& waiter) { return waiter.kind == WaitKind::EndOfFrame; });
}

void Scheduler::Adopt(std::coroutine_handle<> handle, PromiseBase& promise, const Object* owner)
{
    if (owner) {
        promise.hasOwner = true;
        promise.owner = RefBase(owner);
    }
    // Makes the coroutine's final suspend report to OnStartedFinished, unless another coroutine
    // awaits it.
    promise.detachedIn = this;
    started_.push_back({handle, &promise, false});
}

void Scheduler::OnStartedFinished(PromiseBase& promise)
{
    for (auto& entry : started_) {
        if (entry.promise != &promise) continue;
        // Only marked here: the call comes from the coroutine's own final suspend, so its frame is
        // left for Reap to destroy.
        entry.finished = true;
        break;
    }
    if (promise.error) {
        promise.errorObserved = true;
        std::string context = "in a coroutine";
        if (Object* owner = promise.owner.GetObject()) context += " of " + owner->name();
        try {
            std::rethrow_exception(promise.error);
        } catch (...) {
            Debug::LogCurrentException(context);
        }
    }
}

void Scheduler::CancelOwnedBy(const Object* owner)
{
    if (!owner) return;
    for (auto& entry : started_)
        if (entry.promise->hasOwner && entry.promise->owner.GetObject() == owner) entry.promise->cancelled = true;
}

void Scheduler::Reap()
{
    if (resuming_ > 0) return;
    // Destroying a frame runs destructors, which may start or end other coroutines.
    for (int pass = 0; pass < 16; ++pass) {
        std::vector<Started> doomed;
        // Doomed entries leave started_ before any frame is destroyed, because a destructor may
        // call Adopt and change the vector. The raised count below turns a nested Reap into a
        // no-op; the next pass picks up whatever became doomed meanwhile.
        std::erase_if(started_, [&](const Started& entry) {
            if (entry.finished || !entry.promise->MayResume()) {
                doomed.push_back(entry);
                return true;
            }
            return false;
        });
        if (doomed.empty()) return;
        ++resuming_;
        for (const auto& entry : doomed) entry.handle.destroy();
        --resuming_;
    }
}

void Scheduler::Shutdown()
{
    for (int pass = 0; pass < 16 && !started_.empty(); ++pass) {
        for (auto& entry : started_) entry.promise->cancelled = true;
        Reap();
    }
    // Waits still here can belong to coroutines the scheduler does not own. Cutting their link
    // keeps their destructors from reaching into a scheduler that is gone.
    for (auto& [id, waiter] : waiters_) waiter.wait->scheduler_ = nullptr;
    waiters_.clear();
}

} // namespace Engine
