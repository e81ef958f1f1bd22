#pragma once

#include "platform/di/DiError.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeName.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace Di {

class Container;

// Names one subscription made with a handler function; 0 is none.
struct SignalSubscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Synchronous signals between objects that do not know each other.
//
// A signal class is declared once, with the interfaces it is also delivered as:
//   bus.DeclareSignal<PlayerDieSignal, IGameSignal>();
// Fire() calls, at once and in subscription order, the subscribers of the signal's class,
// then those of each declared interface, so a subscriber of IGameSignal hears every signal
// declared with it. Subscribers are (owner, member function) pairs, which also unsubscribe
// them, or plain handlers unsubscribed by their token. A handler that throws is logged and
// the others still run; one removed during a firing is not called after that; one added is
// first called by the next firing. Subscribers that are engine objects are skipped once
// destroyed. Firing or subscribing to a class that is not declared is a DiError; firing a
// signal nobody listens to is fine.
class SignalBus {
public:
    SignalBus() = default;
    SignalBus(const SignalBus&) = delete;
    SignalBus& operator=(const SignalBus&) = delete;

    template <class TSignal, class... Interfaces> void DeclareSignal()
    {
        static_assert((std::is_base_of_v<Interfaces, TSignal> && ...), "a signal is declared with interfaces it implements");
        if (signals_.count(typeid(TSignal))) throw DiError("the signal " + Name<TSignal>() + " is declared twice");
        std::vector<Target> targets{Target{&Channel<TSignal>(), [](const void* p) { return p; }}};
        (targets.push_back(Target{&Channel<Interfaces>(), [](const void* p) -> const void* {
             return static_cast<const Interfaces*>(static_cast<const TSignal*>(p));
         }}),
         ...);
        signals_.emplace(typeid(TSignal), std::move(targets));
    }
    template <class T> bool IsDeclared() const { return signals_.count(typeid(T)) != 0; }

    template <class TSignal> void Fire(const TSignal& signal)
    {
        auto it = signals_.find(typeid(TSignal));
        if (it == signals_.end()) throw DiError("fired the undeclared signal " + Name<TSignal>());
        // A copy: a handler may declare more signals.
        const std::vector<Target> targets = it->second;
        for (const Target& target : targets) target.channel->event.Invoke(target.cast(&signal));
    }
    template <class TSignal> void Fire() { Fire(TSignal{}); }

    // T is a declared signal class or one of their declared interfaces. The handler may be a
    // member of a base class of the owner.
    template <class T, class Owner, class Class> void Subscribe(Owner* owner, void (Class::*handler)(const T&))
    {
        static_assert(std::is_base_of_v<Class, Owner>, "the handler is a member of the owner's class");
        AddMember<T>(owner, handler, [owner, handler](const void* p) {
            (static_cast<Class*>(owner)->*handler)(*static_cast<const T*>(p));
        });
    }
    template <class T, class Owner, class Class> void Subscribe(Owner* owner, void (Class::*handler)())
    {
        static_assert(std::is_base_of_v<Class, Owner>, "the handler is a member of the owner's class");
        AddMember<T>(owner, handler, [owner, handler](const void*) { (static_cast<Class*>(owner)->*handler)(); });
    }
    // Nothing happens when the pair is not subscribed.
    template <class T, class Owner, class Class> void Unsubscribe(Owner* owner, void (Class::*handler)(const T&))
    {
        RemoveMember<T>(owner, handler);
    }
    template <class T, class Owner, class Class> void Unsubscribe(Owner* owner, void (Class::*handler)())
    {
        RemoveMember<T>(owner, handler);
    }

    template <class T> SignalSubscription Subscribe(std::function<void(const T&)> handler)
    {
        if (!handler) throw DiError("an empty handler cannot subscribe to " + Name<T>());
        ChannelData& channel = Subscribable<T>();
        const Engine::EventToken token =
            channel.event.Add([handler = std::move(handler)](const void* p) { handler(*static_cast<const T*>(p)); });
        SignalSubscription subscription{nextSubscription_++};
        handlers_.emplace(subscription.id, HandlerEntry{&channel, token});
        return subscription;
    }
    // Nothing happens for a token that is not (or no longer) subscribed.
    void Unsubscribe(SignalSubscription subscription);
    // The owned form: the handler is removed when the returned subscription ends, also after
    // the bus itself is gone.
    template <class T> [[nodiscard]] Engine::Subscription Listen(std::function<void(const T&)> handler)
    {
        if (!handler) throw DiError("an empty handler cannot subscribe to " + Name<T>());
        return Subscribable<T>().event.Subscribe(
            [handler = std::move(handler)](const void* p) { handler(*static_cast<const T*>(p)); });
    }
    // The owned form of a member subscription; the owner keeps the subscription (an engine
    // object destroyed before ending it is skipped, as with Subscribe).
    template <class T, class Owner, class Class>
    [[nodiscard]] Engine::Subscription Listen(Owner* owner, void (Class::*handler)(const T&))
    {
        static_assert(std::is_base_of_v<Class, Owner>, "the handler is a member of the owner's class");
        return ListenMember<T>(owner, [owner, handler](const void* p) {
            (static_cast<Class*>(owner)->*handler)(*static_cast<const T*>(p));
        });
    }
    template <class T, class Owner, class Class>
    [[nodiscard]] Engine::Subscription Listen(Owner* owner, void (Class::*handler)())
    {
        static_assert(std::is_base_of_v<Class, Owner>, "the handler is a member of the owner's class");
        return ListenMember<T>(owner, [owner, handler](const void*) { (static_cast<Class*>(owner)->*handler)(); });
    }

    // Subscribers of the class itself (not of its interfaces).
    template <class T> std::size_t SubscriberCount() const
    {
        auto it = channels_.find(typeid(T));
        return it == channels_.end() ? 0 : it->second->event.Count();
    }

private:
    // A member subscription's identity: owner, handler, and the class subscribed to.
    struct Key {
        std::type_index type = typeid(void);
        const void* owner = nullptr;
        unsigned char handler[32] = {};
        std::size_t handlerSize = 0;
        friend bool operator==(const Key& a, const Key& b)
        {
            return a.type == b.type && a.owner == b.owner && a.handlerSize == b.handlerSize &&
                   std::memcmp(a.handler, b.handler, a.handlerSize) == 0;
        }
    };
    struct ChannelData {
        std::string name;
        Engine::Event<const void*> event;
        std::vector<std::pair<Key, Engine::EventToken>> members;
    };
    struct Target {
        ChannelData* channel;
        const void* (*cast)(const void*);
    };
    struct HandlerEntry {
        ChannelData* channel;
        Engine::EventToken token;
    };

    template <class T> static std::string Name() { return Engine::TypeName(typeid(T)); }

    template <class T> ChannelData& Channel()
    {
        auto& slot = channels_[typeid(T)];
        if (!slot) {
            slot = std::make_unique<ChannelData>();
            slot->name = Name<T>();
        }
        return *slot;
    }
    template <class T> ChannelData& Subscribable()
    {
        auto it = channels_.find(typeid(T));
        if (it == channels_.end())
            throw DiError("cannot subscribe to " + Name<T>() + ": it is neither a declared signal nor one of their interfaces");
        return *it->second;
    }
    template <class T, class Owner, class Handler> static Key MakeKey(Owner* owner, Handler handler)
    {
        static_assert(sizeof(Handler) <= sizeof(Key::handler));
        Key key;
        key.type = typeid(T);
        key.owner = static_cast<const void*>(owner);
        std::memcpy(key.handler, static_cast<const void*>(&handler), sizeof(Handler));
        key.handlerSize = sizeof(Handler);
        return key;
    }
    template <class T, class Owner, class Handler>
    void AddMember(Owner* owner, Handler handler, std::function<void(const void*)> call)
    {
        if (owner == nullptr) throw DiError("a null owner cannot subscribe to " + Name<T>());
        ChannelData& channel = Subscribable<T>();
        const Key key = MakeKey<T>(owner, handler);
        for (const auto& member : channel.members)
            if (member.first == key) throw DiError("this owner and handler are already subscribed to " + Name<T>());
        if constexpr (std::is_base_of_v<Engine::Object, Owner>) {
            // An engine object may be destroyed without unsubscribing: skip it then.
            Engine::RefBase alive(owner);
            call = [alive, inner = std::move(call)](const void* p) {
                if (alive.IsAlive()) inner(p);
            };
        }
        channel.members.emplace_back(key, channel.event.Add(std::move(call)));
    }
    template <class T, class Owner>
    Engine::Subscription ListenMember(Owner* owner, std::function<void(const void*)> call)
    {
        if (owner == nullptr) throw DiError("a null owner cannot subscribe to " + Name<T>());
        ChannelData& channel = Subscribable<T>();
        if constexpr (std::is_base_of_v<Engine::Object, Owner>) {
            Engine::RefBase alive(owner);
            call = [alive, inner = std::move(call)](const void* p) {
                if (alive.IsAlive()) inner(p);
            };
        }
        return channel.event.Subscribe(std::move(call));
    }
    template <class T, class Owner, class Handler> void RemoveMember(Owner* owner, Handler handler)
    {
        auto it = channels_.find(typeid(T));
        if (it == channels_.end()) return;
        ChannelData& channel = *it->second;
        const Key key = MakeKey<T>(owner, handler);
        for (auto m = channel.members.begin(); m != channel.members.end(); ++m) {
            if (m->first == key) {
                channel.event.Remove(m->second);
                channel.members.erase(m);
                return;
            }
        }
    }

    std::unordered_map<std::type_index, std::unique_ptr<ChannelData>> channels_;
    std::unordered_map<std::type_index, std::vector<Target>> signals_;
    std::unordered_map<std::uint64_t, HandlerEntry> handlers_;
    std::uint64_t nextSubscription_ = 1;
};

// Binds the signal bus of a scene's container as a single.
class SignalBusInstaller {
public:
    static void Install(Container& container);
};

} // namespace Di
