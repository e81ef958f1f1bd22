#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "HalvornTools/ECSGame/Upgradable/UpgradableRecords.h"
#include "platform/ecs/Entity.h"

namespace HalvornTools::ECSGame::Upgradable {

// Rules of an entity that is bought for money; a game derives the price and the availability.
class UpgradableController : public Controller {
public:
    // Negative: free (nothing is checked or paid).
    virtual double GetPrice([[maybe_unused]] Ecs::Entity e) { return -1; }
    virtual bool GetAvailable(Ecs::Entity e) = 0;

    bool HasPrice(Ecs::Entity e) { return GetPrice(e) >= 0; }
    static bool HasPrice(double price) { return price >= 0; }
};

// Upgrades in quality steps inside levels, up to an optional maximum level, for money (or a
// rewarded ad when the game allows it and the money is short).
class QualityUpgradableController : public UpgradableController {
public:
    bool GetAvailable(Ecs::Entity e) override;
    // -1: no maximum.
    virtual int GetMaxLevel(Ecs::Entity upgradable) = 0;
    virtual int GetQualityPerLevel([[maybe_unused]] Ecs::Entity upgradable) { return 1; }
    virtual bool AdsWhenNoMoney() const { return false; }
    // A game's extra condition.
    virtual bool GetAvailablePrivate([[maybe_unused]] Ecs::Entity e, [[maybe_unused]] const QualityUpgradable& upgradable,
                                     [[maybe_unused]] int maxLevel, [[maybe_unused]] int qualityPerLevel)
    {
        return true;
    }
    // One quality step (a level when the steps of the level are done); pays the step's price.
    virtual bool Upgrade(Ecs::Entity e);
    virtual void Pay(double price, Ecs::Entity e);

    QualityUpgradable GetData(Ecs::Entity e) const;
    int GetLevel(Ecs::Entity e) const { return GetData(e).level; }
    int GetTotalQuality(Ecs::Entity e);
    int GetMaxTotalQuality(Ecs::Entity e);
    bool EnoughMoney(Ecs::Entity e) { return EnoughMoney(GetPrice(e)); }
    bool EnoughMoney(double price) const;
    bool GetAvailable(Ecs::Entity e, const QualityUpgradable& upgradable, int maxLevel, int qualityPerLevel,
                      double price);
};

} // namespace HalvornTools::ECSGame::Upgradable
