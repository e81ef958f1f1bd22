/*
 * Keeps the given bus by pointer, so the bus must outlive the manager.
 */
#include "game/arena/Signals/SignalManager.h"

#include "game/arena/Signals/GameSingalInstaller.h"

namespace Roadix {

SignalManager::SignalManager(Di::SignalBus& bus) : signalBus(&bus)
{
    GameSingalInstaller::DeclareSignals(bus);
}

} // namespace Roadix
