/*
 * Decides whether a locked entity can be opened and opens it. Unlock repeats the whole
 * GetAvailable check, pays, then removes the Locked tag, so a second call on the same entity
 * returns false and takes no money.
 */
#include "HalvornTools/ECSGame/Upgradable/UnlockController.h"

#include "HalvornTools/ECSGame/ECSUtils.h"
#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyController.h"
#include "HalvornTools/ECSGame/Upgradable/UpgradableRecords.h"

namespace HalvornTools::ECSGame::Upgradable {

bool UnlockController::GetAvailable(Ecs::Entity e)
{
    const double price = GetPrice(e);
    // A price equal to the balance passes, and a negative price skips the money test.
    if (price >= 0 && money() < price) return false;
    if (!LockedEntityUtils::IsLocked(e)) return false;
    return GetAvailablePrivate(e);
}

void UnlockController::Pay(double price, [[maybe_unused]] Ecs::Entity e)
{
    if (auto* controller = Player::Money::PlayerMoneyController::instance()) controller->PayMoney(price);
}

bool UnlockController::Unlock(Ecs::Entity e)
{
    if (!GetAvailable(e)) return false;
    const double price = GetPrice(e);
    if (price >= 0) Pay(price, e);
    ECSUtils::RemoveComponent<Locked>(e);
    return true;
}

} // namespace HalvornTools::ECSGame::Upgradable
