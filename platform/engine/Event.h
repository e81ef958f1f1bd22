#pragma once

#include "platform/engine/EventToken.h"
#include "platform/engine/Log.h"
#include "platform/engine/Subscription.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// A list of handlers called in the order they were added.
//
// - A handler removed while the event is being invoked is not called afterwards (also when it
//   removes itself); handlers added during an invoke are first called by the next invoke.
// - A handler that throws is logged as an exception and the others still run.
// - Copying an event gives an empty one: subscriptions belong to the object they were made on,
//   not to a copy of it (a cloned component starts without listeners).
template <typename... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) {}
    Event& operator=(const Event&) { return *this; }
    Event(Event&& other) noexcept = default;
    Event& operator=(Event&& other) noexcept = default;

    EventToken Add(Handler handler)
    {
        if (!handler) return {};
        State& state = Shared();
        EventToken token{state.nextId++};
        state.slots.push_back({token.id, std::move(handler), false});
        return token;
    }

    // The owned form of Add: the handler is removed when the subscription ends. A
    // subscription that outlives the event ends as a no-op.
    [[nodiscard]] Subscription Subscribe(Handler handler)
    {
        const EventToken token = Add(std::move(handler));
        if (!token) return {};
        return Subscription([weak = std::weak_ptr<State>(state_), token] {
            if (auto state = weak.lock()) state->Remove(token);
        });
    }

    // False when the token names no current handler.
    bool Remove(EventToken token) { return state_ && state_->Remove(token); }

    void Clear()
    {
        if (!state_) return;
        for (auto& slot : state_->slots) slot.removed = true;
        state_->removedCount = state_->slots.size();
        state_->Compact();
    }

    std::size_t Count() const { return state_ ? state_->slots.size() - state_->removedCount : 0; }
    bool HasHandlers() const { return Count() != 0; }

    void Invoke(Args... args)
    {
        if (!state_) return;
        // Held so that a handler may destroy the event's owner while the walk goes on.
        std::shared_ptr<State> state = state_;
        ++state->invokeDepth;
        const std::size_t count = state->slots.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (state->slots[i].removed) continue;
            // A copy keeps the handler alive even if it clears or re-adds handlers while it runs.
            Handler handler = state->slots[i].handler;
            try {
                handler(args...);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            } catch (...) {
                Debug::LogError("An event handler threw a non-standard exception");
            }
        }
        --state->invokeDepth;
        state->Compact();
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool removed;
    };

    struct State {
        std::vector<Slot> slots;
        std::uint64_t nextId = 1;
        std::size_t removedCount = 0;
        int invokeDepth = 0;

        bool Remove(EventToken token)
        {
            for (auto& slot : slots) {
                if (slot.id == token.id && !slot.removed) {
                    slot.removed = true;
                    ++removedCount;
                    Compact();
                    return true;
                }
            }
            return false;
        }

        // Removed slots are dropped only outside an invoke, so indexes stay valid while it runs.
        void Compact()
        {
            if (invokeDepth != 0 || removedCount == 0) return;
            std::erase_if(slots, [](const Slot& slot) { return slot.removed; });
            removedCount = 0;
        }
    };

    State& Shared()
    {
        if (!state_) state_ = std::make_shared<State>();
        return *state_;
    }

    std::shared_ptr<State> state_;
};

} // namespace Engine
