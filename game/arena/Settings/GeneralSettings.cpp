/*
 * Answers the price of a tuning level from a table and registers the match-wide balance values,
 * that table among them, by name. The table starts empty, so GetPrice answers -1 until it is
 * filled.
 */
#include "game/arena/Settings/GeneralSettings.h"

#include <algorithm>

namespace Roadix {

int GeneralSettings::GetPrice(int level) const
{
    // Must come before the clamp: an empty table would make last -1, and std::clamp is undefined
    // when its upper bound lies below its lower one.
    if (tuningPrices.empty()) return -1;
    const int last = static_cast<int>(tuningPrices.size()) - 1;
    // With prices 10, 20 and 30, last is 2, so level 5 reads 30 and level -1 reads 10.
    // tuningMaxLevel plays no part here.
    return tuningPrices[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

void GeneralSettings::RegisterType(Reflect::Registry& r)
{
    r.Class<GeneralSettings>("Roadix.GeneralSettings")
        .Base<HalvornTools::DebugTools::BalanceSettingsBase>()
        .Field("enemyBotCount", &GeneralSettings::enemyBotCount)
        .Field("enemyBotSpawnTime", &GeneralSettings::enemyBotSpawnTime)
        .Field("enemyBotFoodMultiplier", &GeneralSettings::enemyBotFoodMultiplier)
        .Field("enemyBotCrownChance", &GeneralSettings::enemyBotCrownChance)
        .Field("sunAngle", &GeneralSettings::sunAngle)
        .Field("cameraPhysicallyZoom", &GeneralSettings::cameraPhysicallyZoom)
        .Field("skinPreviewScrollSpeed", &GeneralSettings::skinPreviewScrollSpeed)
        .Field("timeGameModeDuration", &GeneralSettings::timeGameModeDuration)
        .Field("timeIsUpTimer", &GeneralSettings::timeIsUpTimer)
        .Field("chestRewardBase", &GeneralSettings::chestRewardBase)
        .Field("questChestReward", &GeneralSettings::questChestReward)
        .Field("buyStandardColorPrice", &GeneralSettings::buyStandardColorPrice)
        .Field("buyEliteColorPrice", &GeneralSettings::buyEliteColorPrice)
        .Field("tuningMaxLevel", &GeneralSettings::tuningMaxLevel)
        .Field("tuningPrices", &GeneralSettings::tuningPrices);
}

} // namespace Roadix
