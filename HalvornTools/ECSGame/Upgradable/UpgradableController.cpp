/*
 * Checks, applies and charges single upgrade steps on an entity's QualityUpgradable record.
 * Upgrade reads the record, the limits and the price once, judges them with the long GetAvailable,
 * then writes the record back and pays. The short GetAvailable gathers the same values for callers
 * that only ask.
 */
#include "HalvornTools/ECSGame/Upgradable/UpgradableController.h"

#include "HalvornTools/ECSGame/ECSUtils.h"
#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyController.h"

namespace HalvornTools::ECSGame::Upgradable {

QualityUpgradable QualityUpgradableController::GetData(Ecs::Entity e) const { return ECSUtils::Get<QualityUpgradable>(e); }

int QualityUpgradableController::GetTotalQuality(Ecs::Entity e)
{
    const QualityUpgradable data = GetData(e);
    // Counts steps over all levels: with 5 steps per level, level 2 and quality 3 give 3 + 2 * 5 =
    // 13.
    return data.quality + data.level * GetQualityPerLevel(e);
}

int QualityUpgradableController::GetMaxTotalQuality(Ecs::Entity e) { return GetMaxLevel(e) * GetQualityPerLevel(e); }

bool QualityUpgradableController::EnoughMoney(double price) const { return price <= money(); }

bool QualityUpgradableController::GetAvailable(Ecs::Entity e, const QualityUpgradable& upgradable, int maxLevel,
                                               int qualityPerLevel, double price)
{
    if (e.IsNull()) return false;
    if (maxLevel != -1 && upgradable.level >= maxLevel) return false;
    if (LockedEntityUtils::IsLocked(e)) return false;
    // A short balance refuses the step only when no ad can stand in for the money.
    if (price >= 0 && !AdsWhenNoMoney() && !EnoughMoney(price)) return false;
    return GetAvailablePrivate(e, upgradable, maxLevel, qualityPerLevel);
}

bool QualityUpgradableController::GetAvailable(Ecs::Entity e)
{
    if (e.IsNull()) return false;
    return GetAvailable(e, GetData(e), GetMaxLevel(e), GetQualityPerLevel(e), GetPrice(e));
}

bool QualityUpgradableController::Upgrade(Ecs::Entity e)
{
    if (e.IsNull()) return false;
    QualityUpgradable data = GetData(e);
    const int qualityPerLevel = GetQualityPerLevel(e);
    const int maxLevel = GetMaxLevel(e);
    const double price = GetPrice(e);
    if (!GetAvailable(e, data, maxLevel, qualityPerLevel, price)) return false;
    data.quality += 1;
    // With 3 steps per level, quality goes 0, 1, 2 and the third step resets it to 0 and raises
    // the level. With the default of 1, each step is a whole level.
    if (data.quality >= qualityPerLevel) {
        data.quality = 0;
        data.level += 1;
    }
    // data is a copy, so the step takes effect only with this write.
    ECSUtils::Set(e, data);
    if (price >= 0) Pay(price, e);
    return true;
}

void QualityUpgradableController::Pay(double price, [[maybe_unused]] Ecs::Entity e)
{
    // Under ads-when-no-money an unaffordable step was paid by the ad.
    if (!EnoughMoney(price) && AdsWhenNoMoney()) return;
    if (auto* controller = Player::Money::PlayerMoneyController::instance()) controller->PayMoney(price);
}

} // namespace HalvornTools::ECSGame::Upgradable
