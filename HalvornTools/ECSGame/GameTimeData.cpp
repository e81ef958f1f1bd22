/*
 * Describes the saved time record to the type registry, doing nothing when it is described
 * already. Saves are rebound by names, so renaming a string here detaches existing saves from it.
 */
#include "HalvornTools/ECSGame/GameTimeData.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools::ECSGame {

void GameTimeData::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<GameTimeData>()) return;
    registry.Record<GameTimeData>("HalvornTools.ECSGame.GameTimeData", Reflect::Kind::ComponentRecord)
        .Field("lastOnlineTimestamp", &GameTimeData::lastOnlineTimestamp)
        .Field("totalOnlineTime", &GameTimeData::totalOnlineTime)
        .Field("totalOfflineTime", &GameTimeData::totalOfflineTime);
}

} // namespace HalvornTools::ECSGame
