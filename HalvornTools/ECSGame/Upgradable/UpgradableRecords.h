#pragma once

#include "platform/ecs/Entity.h"

namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame::Upgradable {

// Tag of an entity that is bought open before it can be used or upgraded.
struct Locked {
    bool ignored = false;
};

// Steps done inside the current level (0 .. qualityPerLevel - 1) and the level.
struct QualityUpgradable {
    int quality = 0;
    int level = 0;
};

class LockedEntityUtils {
public:
    static bool IsLocked(Ecs::Entity entity);
};

void RegisterUpgradableTypes(Reflect::Registry& registry);

} // namespace HalvornTools::ECSGame::Upgradable
