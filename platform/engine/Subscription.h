#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace Engine {

// One owned subscription: ends it (removes the handler) when destroyed or reset.
//
// - Move-only in spirit: moving hands the subscription on.
// - A copy is empty, so a cloned component never inherits its original's handlers, and a
//   component's implicit copy constructor stays correct.
// - Ending a subscription whose source is already gone is a no-op (the source decides; see
//   Event::Subscribe).
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> end) : end_(std::move(end)) {}
    ~Subscription() { Reset(); }

    Subscription(const Subscription&) {}
    Subscription& operator=(const Subscription&)
    {
        Reset();
        return *this;
    }
    Subscription(Subscription&& other) noexcept : end_(std::exchange(other.end_, nullptr)) {}
    Subscription& operator=(Subscription&& other) noexcept
    {
        if (this != &other) {
            Reset();
            end_ = std::exchange(other.end_, nullptr);
        }
        return *this;
    }

    void Reset()
    {
        if (auto end = std::exchange(end_, nullptr)) end();
    }
    bool Active() const { return static_cast<bool>(end_); }
    explicit operator bool() const { return Active(); }

private:
    std::function<void()> end_;
};

// Many owned subscriptions ended together; a copy is empty, like one subscription's.
class Subscriptions {
public:
    Subscriptions() = default;
    ~Subscriptions() { Clear(); }
    Subscriptions(const Subscriptions&) {}
    Subscriptions& operator=(const Subscriptions&)
    {
        Clear();
        return *this;
    }
    Subscriptions(Subscriptions&&) noexcept = default;
    Subscriptions& operator=(Subscriptions&& other) noexcept
    {
        if (this != &other) {
            Clear();
            items_ = std::move(other.items_);
        }
        return *this;
    }

    Subscriptions& operator+=(Subscription subscription)
    {
        if (subscription) items_.push_back(std::move(subscription));
        return *this;
    }
    void Add(Subscription subscription) { *this += std::move(subscription); }

    // Ends them in reverse order of subscribing.
    void Clear()
    {
        while (!items_.empty()) {
            Subscription last = std::move(items_.back());
            items_.pop_back();
        }
    }
    std::size_t Count() const { return items_.size(); }
    bool Empty() const { return items_.empty(); }

private:
    std::vector<Subscription> items_;
};

} // namespace Engine
