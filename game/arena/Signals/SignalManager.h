#pragma once

#include "game/arena/Signals/GameSignals.h"
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Subscription.h"

#include <functional>

namespace Roadix {

// The arena's facade over the scene's signal bus: the arena fires through the six named
// methods, listeners subscribe by class (or to IGameSignal for all of them). Delivery is at
// once, inside the caller's step.
class SignalManager {
public:
    using InjectConstructor = Di::InjectConstructor<Di::SignalBus&>;
    // Declares the game signals on the bus when they are not yet: the container has no step
    // of its own for declarations, and every listener reaches the bus through this manager.
    explicit SignalManager(Di::SignalBus& signalBus);

    void PlayerSpawn() { signalBus->Fire(PlayerSpawnSignal{}); }
    void PlayerDie() { signalBus->Fire(PlayerDieSignal{}); }
    void PlayerKillEnemy(ICar* enemy) { signalBus->Fire(PlayerKillEnemySignal(enemy)); }
    void PlayerCollectCoin() { signalBus->Fire(PlayerCollectCoinSignal{}); }
    void PlayerCollectFood(int amount) { signalBus->Fire(PlayerCollectFoodSignal(amount)); }
    void PlayerCollectBooster() { signalBus->Fire(PlayerCollectBoosterSignal{}); }

    // Owned subscriptions: the handler goes when the returned subscription ends. The preferred
    // form for components (keep it in an Engine::Subscriptions member).
    template <class TSignal> [[nodiscard]] Engine::Subscription Listen(std::function<void(const TSignal&)> callback)
    {
        return signalBus->Listen<TSignal>(std::move(callback));
    }
    template <class TSignal> [[nodiscard]] Engine::Subscription Listen(std::function<void()> callback)
    {
        if (!callback) throw Di::DiError("an empty handler cannot subscribe to a game signal");
        return signalBus->Listen<TSignal>([callback = std::move(callback)](const TSignal&) { callback(); });
    }

    // Subscriptions by (object, member function); Unsubscribe with the same pair removes one,
    // and ignores a pair that is not subscribed.
    template <class TSignal, class Owner, class Class> void Subscribe(Owner* owner, void (Class::*callback)(const TSignal&))
    {
        signalBus->Subscribe<TSignal>(owner, callback);
    }
    template <class TSignal, class Owner, class Class> void Subscribe(Owner* owner, void (Class::*callback)())
    {
        signalBus->Subscribe<TSignal>(owner, callback);
    }
    template <class TSignal, class Owner, class Class> void Unsubscribe(Owner* owner, void (Class::*callback)(const TSignal&))
    {
        signalBus->Unsubscribe<TSignal>(owner, callback);
    }
    template <class TSignal, class Owner, class Class> void Unsubscribe(Owner* owner, void (Class::*callback)())
    {
        signalBus->Unsubscribe<TSignal>(owner, callback);
    }

    Di::SignalBus* signalBus;
};

} // namespace Roadix
