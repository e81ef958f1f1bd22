#pragma once

#include "platform/engine/Ref.h"

#include <coroutine>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Engine {

class Scheduler;
template <typename T>
class Task;

// State every engine coroutine shares, whatever it returns.
struct PromiseBase {
    std::exception_ptr error;
    bool errorObserved = false;
    // Who awaits this task (resumed when it finishes), and that coroutine's state: the chain of
    // awaiters leads to the root task, which alone holds the owner and the cancelled flag.
    std::coroutine_handle<> continuation;
    PromiseBase* awaiter = nullptr;

    bool hasOwner = false;
    RefBase owner;
    bool cancelled = false;
    Scheduler* detachedIn = nullptr;

    PromiseBase* Root()
    {
        PromiseBase* root = this;
        while (root->awaiter) root = root->awaiter;
        return root;
    }
    // False once the root was cancelled or its owner is gone: the coroutine must not resume.
    bool MayResume()
    {
        PromiseBase* root = Root();
        if (root->hasOwner && !root->owner.IsAlive()) root->cancelled = true;
        return !root->cancelled;
    }
    void unhandled_exception() noexcept { error = std::current_exception(); }
    std::suspend_never initial_suspend() noexcept { return {}; }
};

// The shared state of a waiting coroutine when it is one of ours (nullptr for foreign ones).
template <typename Promise>
PromiseBase* PromiseOf(std::coroutine_handle<Promise> handle)
{
    if constexpr (std::is_base_of_v<PromiseBase, Promise>)
        return &handle.promise();
    else
        return nullptr;
}

namespace Detail {

void NotifyDetachedFinished(Scheduler& scheduler, PromiseBase& promise);

struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <typename Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> handle) noexcept
    {
        PromiseBase& promise = handle.promise();
        if (promise.continuation) return promise.continuation;
        if (promise.detachedIn) NotifyDetachedFinished(*promise.detachedIn, promise);
        return std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

void LogUnobservedError(std::exception_ptr error);

// Marks a finished task's exception as seen and rethrows it; nothing for a success.
inline void RethrowIfFaulted(PromiseBase& promise)
{
    if (!promise.error) return;
    promise.errorObserved = true;
    std::rethrow_exception(promise.error);
}

template <typename T>
struct ValuePromise : PromiseBase {
    std::optional<T> value;
    Task<T> get_return_object();
    FinalAwaiter final_suspend() noexcept { return {}; }
    template <typename U>
    void return_value(U&& result)
    {
        value.emplace(std::forward<U>(result));
    }
};

struct VoidPromise : PromiseBase {
    Task<void> get_return_object();
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
};

// What Task<T> and Task<void> share: owning the coroutine, its state, and awaiting it.
template <typename Promise>
class TaskBase {
public:
    TaskBase(const TaskBase&) = delete;
    TaskBase& operator=(const TaskBase&) = delete;

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsCompleted() const { return handle_ && handle_.done(); }
    bool IsFaulted() const { return IsCompleted() && handle_.promise().error; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !handle_.promise().error; }

    // Hands the coroutine over to a new owner (the scheduler); the Task is empty afterwards.
    std::coroutine_handle<Promise> Detach() noexcept { return std::exchange(handle_, {}); }

protected:
    TaskBase() = default;
    explicit TaskBase(std::coroutine_handle<Promise> handle) : handle_(handle) {}
    TaskBase(TaskBase&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    TaskBase& operator=(TaskBase&& other) noexcept
    {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~TaskBase() { Release(); }

    // The promise of a finished task; rethrows its exception. Throws std::logic_error while it runs.
    Promise& FinishedPromise() const
    {
        if (!handle_) throw std::logic_error("The task is empty");
        if (!handle_.done()) throw std::logic_error("The task has not finished");
        RethrowIfFaulted(handle_.promise());
        return handle_.promise();
    }

    // The waiting coroutine is resumed when the task finishes.
    struct AwaiterBase {
        std::coroutine_handle<Promise> handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        template <typename Waiting>
        void await_suspend(std::coroutine_handle<Waiting> waiting) noexcept
        {
            handle.promise().continuation = waiting;
            handle.promise().awaiter = PromiseOf(waiting);
        }
        // Unlinks the waiter and rethrows the task's exception.
        Promise& Resumed() const
        {
            auto& promise = handle.promise();
            promise.continuation = {};
            promise.awaiter = nullptr;
            RethrowIfFaulted(promise);
            return promise;
        }
    };

    std::coroutine_handle<Promise> handle_;

private:
    void Release()
    {
        auto handle = std::exchange(handle_, {});
        if (!handle) return;
        if (handle.done() && handle.promise().error && !handle.promise().errorObserved)
            LogUnobservedError(handle.promise().error);
        handle.destroy();
    }
};

} // namespace Detail

// A coroutine that runs on the main thread, started at once when called (it runs up to its
// first wait before the call returns) and resumed by the engine's scheduler.
//
// The Task owns its coroutine: destroying a Task that has not finished ends the coroutine at
// its current wait (its locals are destroyed, nothing more of it runs). To let one run on its
// own, hand it to Coroutines::Start. co_await on a Task waits for it and gives its result or
// rethrows its exception. An exception nobody looked at is logged when the Task goes away.
//
// Coroutine lambdas must not capture: the lambda object usually dies before the coroutine.
template <typename T = void>
class [[nodiscard]] Task : public Detail::TaskBase<Detail::ValuePromise<T>> {
    using Base = Detail::TaskBase<Detail::ValuePromise<T>>;

public:
    using promise_type = Detail::ValuePromise<T>;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;

    // The result of a finished task; rethrows its exception. Throws std::logic_error while it runs.
    T& Result() { return *this->FinishedPromise().value; }

    auto operator co_await() & noexcept { return Awaiter<false>{{this->handle_}}; }
    auto operator co_await() && noexcept { return Awaiter<true>{{this->handle_}}; }

private:
    friend promise_type;
    explicit Task(std::coroutine_handle<promise_type> handle) : Base(handle) {}

    template <bool Move>
    struct Awaiter : Base::AwaiterBase {
        decltype(auto) await_resume()
        {
            if (!this->handle) throw std::logic_error("Awaited an empty task");
            auto& promise = this->Resumed();
            if constexpr (Move)
                return T(std::move(*promise.value));
            else
                return static_cast<T&>(*promise.value);
        }
    };
};

template <>
class [[nodiscard]] Task<void> : public Detail::TaskBase<Detail::VoidPromise> {
public:
    using promise_type = Detail::VoidPromise;

    Task() = default;
    Task(Task&&) noexcept = default;
    Task& operator=(Task&&) noexcept = default;

    // Rethrows the exception of a finished task; throws std::logic_error while it runs.
    void Result() { FinishedPromise(); }

    auto operator co_await() const noexcept { return Awaiter{{handle_}}; }

    // A task that has already finished.
    static Task CompletedTask();

private:
    friend promise_type;
    explicit Task(std::coroutine_handle<promise_type> handle) : TaskBase(handle) {}

    struct Awaiter : AwaiterBase {
        void await_resume()
        {
            if (handle) Resumed();
        }
    };
};

template <typename T>
Task<T> Detail::ValuePromise<T>::get_return_object()
{
    return Task<T>(std::coroutine_handle<ValuePromise>::from_promise(*this));
}

inline Task<void> Detail::VoidPromise::get_return_object()
{
    return Task<void>(std::coroutine_handle<VoidPromise>::from_promise(*this));
}

inline Task<void> Task<void>::CompletedTask() { co_return; }

} // namespace Engine
