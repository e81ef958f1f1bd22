#pragma once

#include "platform/di/Installer.h"

namespace Roadix {

class PlayerCamera;
class Settings;

// Binds the arena's core: collision engine, map, game manager, car spawner and car factory,
// and the scene's settings and follow camera.
class MainInstaller final : public Di::Installer {
public:
    MainInstaller(Settings& settings, PlayerCamera& playerCamera) : settings_(&settings), playerCamera_(&playerCamera) {}

    void InstallBindings(Di::Container& container) override;

    static constexpr const char* kCarsGroup = "Cars";

private:
    Settings* settings_;
    PlayerCamera* playerCamera_;
};

} // namespace Roadix
