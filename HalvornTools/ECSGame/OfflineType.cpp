/*
 * Describes the gap kinds to the type registry by name and value; a repeated call returns early,
 * leaving the existing description as it is.
 */
#include "HalvornTools/ECSGame/OfflineType.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools::ECSGame {

void RegisterOfflineType(Reflect::Registry& registry)
{
    if (registry.Find<OfflineType>()) return;
    registry.Enum<OfflineType>("HalvornTools.ECSGame.OfflineType")
        .Value("AppOutOfFocus", OfflineType::AppOutOfFocus)
        .Value("AppClosed", OfflineType::AppClosed)
        .Value("FirstLaunch", OfflineType::FirstLaunch);
}

} // namespace HalvornTools::ECSGame
