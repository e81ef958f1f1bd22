/*
 * Binds the signal bus and the manager into the container and declares the game signals on a bus,
 * each tied to IGameSignal.
 */
#include "game/arena/Signals/GameSingalInstaller.h"

#include "game/arena/Signals/SignalManager.h"
#include "platform/di/Container.h"

namespace Roadix {

namespace {
template <class TSignal> void Declare(Di::SignalBus& bus)
{
    // The check makes a repeated DeclareSignals call on the same bus harmless.
    if (!bus.IsDeclared<TSignal>()) bus.DeclareSignal<TSignal, IGameSignal>();
}
} // namespace

void GameSingalInstaller::InstallBindings(Di::Container& container)
{
    Di::SignalBusInstaller::Install(container);
    // NonLazy builds the manager without waiting for a request, and its constructor declares the
    // signals.
    container.Bind<SignalManager>().AsSingle().NonLazy();
}

void GameSingalInstaller::DeclareSignals(Di::SignalBus& bus)
{
    Declare<PlayerCollectCoinSignal>(bus);
    Declare<PlayerCollectBoosterSignal>(bus);
    Declare<PlayerCollectFoodSignal>(bus);
    Declare<PlayerKillEnemySignal>(bus);
    Declare<PlayerSpawnSignal>(bus);
    Declare<PlayerDieSignal>(bus);
}

} // namespace Roadix
