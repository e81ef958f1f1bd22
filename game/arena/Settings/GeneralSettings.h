#pragma once

#include "HalvornTools/debug/BalanceSettings.h"
#include "game/arena/Settings/GameMode.h"

#include <vector>

namespace Roadix {

// Match-wide balance: computer cars, the timed mode, prices and chest rewards.
class GeneralSettings : public HalvornTools::DebugTools::BalanceSettings<GeneralSettings> {
public:
    int enemyBotCount = 20;
    int enemyBotSpawnTime = 2;
    float enemyBotFoodMultiplier = 3;
    int enemyBotCrownChance = 10;
    int sunAngle = 0;
    float cameraPhysicallyZoom = 1;
    float skinPreviewScrollSpeed = 0.6f;
    int timeGameModeDuration = 360;
    int timeIsUpTimer = 15;
    int chestRewardBase = 50;
    int questChestReward = 100;
    int buyStandardColorPrice = 100;
    int buyEliteColorPrice = 1000;
    int tuningMaxLevel = 10;
    std::vector<int> tuningPrices;

    // The mode of the current or last match; not a balance value, so not described.
    GameMode gameMode() const { return gameMode_; }
    void SetGameMode(GameMode mode) { gameMode_ = mode; }

    // The price of a tuning level; the last price serves every level beyond the table, a
    // negative level reads the first price, and an empty table answers -1.
    int GetPrice(int level) const;

    static void RegisterType(Reflect::Registry& r);

private:
    GameMode gameMode_ = GameMode::Infinity;
};

} // namespace Roadix
