/*
 * Looks up rows of the bonus table by type, refreshes the rows' names and registers the tunable
 * values by name. Lookup and refresh both work on bonusInfo, which is not registered and so has to
 * be filled by other means.
 */
#include "game/arena/Settings/BonusSettings.h"

#include <stdexcept>

namespace Roadix {

const BonusInfo* BonusSettings::GetBonusInfo(BonusType bonusType) const
{
    // An empty table is an ordinary answer that callers must test for, while a filled table that
    // lacks the type throws below.
    if (bonusInfo.empty()) return nullptr;
    // The scan stops at the first match, so a duplicate row further down is never returned. The
    // pointer leads into the vector itself: adding or removing rows can leave it dangling, so
    // don't keep it across such changes.
    for (const BonusInfo& row : bonusInfo)
        if (row.bonusType == bonusType) return &row;
    throw std::out_of_range("no bonus info row for the type " + BonusTypeName(bonusType));
}

void BonusSettings::UpdateBonusInfoNames()
{
    // Taken by reference so that the new names stay in the table rather than in copies.
    for (BonusInfo& row : bonusInfo) row.UpdateName();
}

void BonusSettings::RegisterType(Reflect::Registry& r)
{
    using C = BonusSettings;
    r.Class<C>("Roadix.BonusSettings")
        .Base<HalvornTools::DebugTools::BalanceSettingsBase>()
        .Field("canSpawn", &C::canSpawn)
        .Field("disappearMinTime", &C::disappearMinTime)
        .Field("disappearMaxTime", &C::disappearMaxTime)
        .Field("spawnInterval", &C::spawnInterval)
        .Field("motherFoodChance", &C::motherFoodChance)
        .Field("childFoodSpawnRadius", &C::childFoodSpawnRadius)
        .Field("childFoodCount", &C::childFoodCount)
        .Field("magnetSpeed", &C::magnetSpeed)
        .Field("magnetBonusRadiusMultiplier", &C::magnetBonusRadiusMultiplier)
        .Field("minFoodAmount", &C::minFoodAmount)
        .Field("maxFoodAmount", &C::maxFoodAmount)
        .Field("boosterStartDuration", &C::boosterStartDuration)
        .Field("boosterUpgradeInc", &C::boosterUpgradeInc)
        .Field("visionZoomSpeed", &C::visionZoomSpeed)
        .Field("tuningPriceBase", &C::tuningPriceBase)
        .Field("tuningCoefBase", &C::tuningCoefBase)
        .Field("initialScale", &C::initialScale)
        .Field("foodCount", &C::foodCount)
        .Field("coinsCount", &C::coinsCount)
        .Field("visionCount", &C::visionCount)
        .Field("magnetCount", &C::magnetCount)
        .Field("speedCount", &C::speedCount)
        .Field("multiplierCount", &C::multiplierCount)
        .Field("maneuverabilityCount", &C::maneuverabilityCount)
        .Field("radarCount", &C::radarCount);
}

} // namespace Roadix
