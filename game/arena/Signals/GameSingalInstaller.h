#pragma once

#include "platform/di/Installer.h"

namespace Di {
class SignalBus;
}

namespace Roadix {

// Installs the scene's signal bus and the signal manager (eager), which declares the six game
// signals, each with IGameSignal.
class GameSingalInstaller : public Di::Installer {
public:
    void InstallBindings(Di::Container& container) override;

    // Declares the six signals with IGameSignal; those already declared are left alone.
    static void DeclareSignals(Di::SignalBus& bus);
};

} // namespace Roadix
