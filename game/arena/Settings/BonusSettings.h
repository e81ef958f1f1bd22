#pragma once

#include "HalvornTools/debug/BalanceSettings.h"
#include "game/arena/Bonus/BonusInfo.h"
#include "platform/engine/sdl/Material.h"

#include <memory>
#include <vector>

namespace Roadix {

// Balance of the bonus items: lifetimes, refills, food values, booster durations and the
// counts kept on the map.
class BonusSettings : public HalvornTools::DebugTools::BalanceSettings<BonusSettings> {
public:
    bool canSpawn = true;
    float disappearMinTime = 30;
    float disappearMaxTime = 60;
    float spawnInterval = 5;
    int motherFoodChance = 20;
    float childFoodSpawnRadius = 10;
    int childFoodCount = 4;
    float magnetSpeed = 0.5f;
    float magnetBonusRadiusMultiplier = 3;
    float minFoodAmount = 5;
    float maxFoodAmount = 25;
    float boosterStartDuration = 10;
    float boosterUpgradeInc = 25;
    float visionZoomSpeed = 1;
    double tuningPriceBase = 1;
    float tuningCoefBase = 1.2f;
    // Scene data (materials): not balance values, so not described.
    std::vector<BonusInfo> bonusInfo;
    std::shared_ptr<Engine::Material> bonusMinimapMaterial;
    // Rewritten at run time from the player's car width.
    float initialScale = 1;
    std::shared_ptr<Engine::Material> foodGlowMaterial;
    int foodCount = 600;
    int coinsCount = 50;
    int visionCount = 15;
    int magnetCount = 4;
    int speedCount = 15;
    int multiplierCount = 15;
    int maneuverabilityCount = 15;
    int radarCount = 15;

    // The first row of the type; nullptr when the table is missing. A type without a row is
    // a settings error (std::out_of_range).
    const BonusInfo* GetBonusInfo(BonusType bonusType) const;
    void UpdateBonusInfoNames();

    static void RegisterType(Reflect::Registry& r);
};

} // namespace Roadix
