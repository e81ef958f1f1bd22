/*
 * Describes the two ways of running the game loop to the reflection registry, by name and value,
 * once per registry.
 */
#include "HalvornTools/ECSGame/Shared/GameRunningType.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools::ECSGame {

void RegisterGameRunningType(Reflect::Registry& registry)
{
    if (registry.Find<GameRunningType>()) return;
    registry.Enum<GameRunningType>("HalvornTools.ECSGame.GameRunningType")
        .Value("Auto", GameRunningType::Auto)
        .Value("Manual", GameRunningType::Manual);
}

} // namespace HalvornTools::ECSGame
