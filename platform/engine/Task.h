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
class [[nodiscard]] Task {
public:
    struct promise_type : PromiseBase {
        std::optional<T> value;
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        Detail::FinalAwaiter final_suspend() noexcept { return {}; }
        template <typename U>
        void return_value(U&& result)
        {
            value.emplace(std::forward<U>(result));
        }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsCompleted() const { return handle_ && handle_.done(); }
    bool IsFaulted() const { return IsCompleted() && handle_.promise().error; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !handle_.promise().error; }

    // The result of a finished task; rethrows its exception. Throws std::logic_error while it runs.
    T& Result()
    {
        CheckDone();
        auto& promise = handle_.promise();
        if (promise.error) {
            promise.errorObserved = true;
            std::rethrow_exception(promise.error);
        }
        return *promise.value;
    }

    auto operator co_await() & noexcept { return Awaiter<false>{handle_}; }
    auto operator co_await() && noexcept { return Awaiter<true>{handle_}; }

    // Hands the coroutine over to a new owner (the scheduler); the Task is empty afterwards.
    std::coroutine_handle<promise_type> Detach() noexcept { return std::exchange(handle_, {}); }

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    void Release()
    {
        auto handle = std::exchange(handle_, {});
        if (!handle) return;
        if (handle.done() && handle.promise().error && !handle.promise().errorObserved)
            Detail::LogUnobservedError(handle.promise().error);
        handle.destroy();
    }

    void CheckDone() const
    {
        if (!handle_) throw std::logic_error("The task is empty");
        if (!handle_.done()) throw std::logic_error("The task has not finished");
    }

    template <bool Move>
    struct Awaiter {
        std::coroutine_handle<promise_type> handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting) noexcept
        {
            handle.promise().continuation = waiting;
            handle.promise().awaiter = PromiseOf(waiting);
        }
        decltype(auto) await_resume()
        {
            if (!handle) throw std::logic_error("Awaited an empty task");
            auto& promise = handle.promise();
            promise.continuation = {};
            promise.awaiter = nullptr;
            if (promise.error) {
                promise.errorObserved = true;
                std::rethrow_exception(promise.error);
            }
            if constexpr (Move)
                return T(std::move(*promise.value));
            else
                return static_cast<T&>(*promise.value);
        }
    };

    std::coroutine_handle<promise_type> handle_;
};

template <>
class [[nodiscard]] Task<void> {
public:
    struct promise_type : PromiseBase {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        Detail::FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept
    {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    bool IsValid() const { return static_cast<bool>(handle_); }
    bool IsCompleted() const { return handle_ && handle_.done(); }
    bool IsFaulted() const { return IsCompleted() && handle_.promise().error; }
    bool IsCompletedSuccessfully() const { return IsCompleted() && !handle_.promise().error; }

    // Rethrows the exception of a finished task; throws std::logic_error while it runs.
    void Result()
    {
        if (!handle_) throw std::logic_error("The task is empty");
        if (!handle_.done()) throw std::logic_error("The task has not finished");
        auto& promise = handle_.promise();
        if (promise.error) {
            promise.errorObserved = true;
            std::rethrow_exception(promise.error);
        }
    }

    auto operator co_await() const noexcept { return Awaiter{handle_}; }

    std::coroutine_handle<promise_type> Detach() noexcept { return std::exchange(handle_, {}); }

    // A task that has already finished.
    static Task CompletedTask();

private:
    explicit Task(std::coroutine_handle<promise_type> handle) : handle_(handle) {}

    void Release()
    {
        auto handle = std::exchange(handle_, {});
        if (!handle) return;
        if (handle.done() && handle.promise().error && !handle.promise().errorObserved)
            Detail::LogUnobservedError(handle.promise().error);
        handle.destroy();
    }

    struct Awaiter {
        std::coroutine_handle<promise_type> handle;
        bool await_ready() const noexcept { return !handle || handle.done(); }
        template <typename Promise>
        void await_suspend(std::coroutine_handle<Promise> waiting) noexcept
        {
            handle.promise().continuation = waiting;
            handle.promise().awaiter = PromiseOf(waiting);
        }
        void await_resume()
        {
            if (!handle) return;
            auto& promise = handle.promise();
            promise.continuation = {};
            promise.awaiter = nullptr;
            if (promise.error) {
                promise.errorObserved = true;
                std::rethrow_exception(promise.error);
            }
        }
    };

    std::coroutine_handle<promise_type> handle_;
};

inline Task<void> Task<void>::CompletedTask() { co_return; }

} // namespace Engine
