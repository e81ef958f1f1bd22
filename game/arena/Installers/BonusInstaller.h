#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/sdl/Mesh.h"

#include <memory>

namespace Roadix {

class BonusSettings;

// Binds the bonuses of the arena: the scene's bonus settings, the bonus manager (eager), the
// shared quad "BonusMesh", the minimap material "BonusMinimapMaterial", one bonus factory
// per type (under the type as id) and the six booster executors (a new one per request).
// A scene whose bonus settings bring no looks gets the generated ones.
class BonusInstaller final : public Di::Installer {
public:
    explicit BonusInstaller(BonusSettings& settings);

    void InstallBindings(Di::Container& container) override;

private:
    BonusSettings* settings_;
    std::shared_ptr<Engine::Mesh> quadMesh_;
};

} // namespace Roadix
