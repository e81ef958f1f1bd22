#pragma once

#include "platform/di/Installer.h"
#include "platform/engine/Template.h"

namespace Roadix {

// Binds the arena's object templates under their ids (the player's arrow, the explosion and
// the map's pieces) and the factories of the floating food text and the minimap's dead-car
// mark. Every template is generated; a scene may hand in others.
class PrefabInstaller final : public Di::Installer {
public:
    static constexpr const char* kEffectsGroup = "Effects";
    static constexpr const char* kMinimapMarkersGroup = "MinimapMarkers";

    PrefabInstaller();

    Engine::Template arrowPrefab;
    Engine::Template boomPrefab;
    Engine::Template groundPrefab;
    Engine::Template sandPrefab;
    Engine::Template barrelPrefab;
    Engine::Template cactusPrefabs1;
    Engine::Template cactusPrefabs2;
    Engine::Template cactusPrefabs3;
    Engine::Template obstaclePrefab;
    Engine::Template MinimapDeadCarMarker;
    Engine::Template incomeText;

    void InstallBindings(Di::Container& container) override;
};

} // namespace Roadix
