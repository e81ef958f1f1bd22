#pragma once

#include "HalvornTools/debug/BalanceSettings.h"
#include "platform/engine/sdl/Texture.h"

#include <memory>
#include <vector>

namespace Roadix {

// The arena's size and what the map generator places on it. Extents are half extents: x runs
// from -mapWidth to +mapWidth, z from -mapLength to +mapLength.
class MapSettings : public HalvornTools::DebugTools::BalanceSettings<MapSettings> {
public:
    float mapWidth = 100;
    float mapLength = 100;
    int sandCount = 20;
    int cactusCount = 20;
    int barrelCount = 20;
    float carSafeDistance = 50;
    bool generateObstacles = true;
    int activeTexture = -1;
    // Ground textures: scene data, not a balance value.
    std::vector<std::shared_ptr<const Engine::Texture>> textures;

    float mapWidthFull() const { return 2 * mapWidth; }
    float mapLengthFull() const { return 2 * mapLength; }

    static void RegisterType(Reflect::Registry& r)
    {
        r.Class<MapSettings>("Roadix.MapSettings")
            .Base<HalvornTools::DebugTools::BalanceSettingsBase>()
            .Field("mapWidth", &MapSettings::mapWidth)
            .Field("mapLength", &MapSettings::mapLength)
            .Field("sandCount", &MapSettings::sandCount)
            .Field("cactusCount", &MapSettings::cactusCount)
            .Field("barrelCount", &MapSettings::barrelCount)
            .Field("carSafeDistance", &MapSettings::carSafeDistance)
            .Field("generateObstacles", &MapSettings::generateObstacles)
            .Field("activeTexture", &MapSettings::activeTexture);
    }
};

} // namespace Roadix
