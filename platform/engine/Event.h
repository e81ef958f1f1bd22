#pragma once

#include "platform/engine/EventToken.h"
#include "platform/engine/Log.h"

#include <cstddef>
#include <exception>
#include <functional>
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
    Event(Event&& other) noexcept : slots_(std::move(other.slots_)), nextId_(other.nextId_) {}
    Event& operator=(Event&& other) noexcept
    {
        slots_ = std::move(other.slots_);
        nextId_ = other.nextId_;
        return *this;
    }

    EventToken Add(Handler handler)
    {
        if (!handler) return {};
        EventToken token{nextId_++};
        slots_.push_back({token.id, std::move(handler), false});
        return token;
    }

    // False when the token names no current handler.
    bool Remove(EventToken token)
    {
        for (auto& slot : slots_) {
            if (slot.id == token.id && !slot.removed) {
                slot.removed = true;
                ++removedCount_;
                Compact();
                return true;
            }
        }
        return false;
    }

    void Clear()
    {
        for (auto& slot : slots_) slot.removed = true;
        removedCount_ = slots_.size();
        Compact();
    }

    std::size_t Count() const { return slots_.size() - removedCount_; }
    bool HasHandlers() const { return Count() != 0; }

    void Invoke(Args... args)
    {
        ++invokeDepth_;
        const std::size_t count = slots_.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (slots_[i].removed) continue;
            // A copy keeps the handler alive even if it clears or re-adds handlers while it runs.
            Handler handler = slots_[i].handler;
            try {
                handler(args...);
            } catch (const std::exception& e) {
                Debug::LogException(e);
            } catch (...) {
                Debug::LogError("An event handler threw a non-standard exception");
            }
        }
        --invokeDepth_;
        Compact();
    }

private:
    struct Slot {
        std::uint64_t id;
        Handler handler;
        bool removed;
    };

    // Removed slots are dropped only outside an invoke, so indexes stay valid while it runs.
    void Compact()
    {
        if (invokeDepth_ != 0 || removedCount_ == 0) return;
        std::erase_if(slots_, [](const Slot& slot) { return slot.removed; });
        removedCount_ = 0;
    }

    std::vector<Slot> slots_;
    std::uint64_t nextId_ = 1;
    std::size_t removedCount_ = 0;
    int invokeDepth_ = 0;
};

} // namespace Engine
