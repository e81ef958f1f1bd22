/*
 * Tells whether an entity carries the Locked tag, and describes the upgrade and unlock types to
 * the reflection registry. The component records are entered with their fields, the controllers as
 * abstract classes with their bases.
 */
#include "HalvornTools/ECSGame/Upgradable/UpgradableRecords.h"

#include "HalvornTools/ECSGame/ECSUtils.h"
#include "HalvornTools/ECSGame/Upgradable/UnlockController.h"
#include "HalvornTools/ECSGame/Upgradable/UpgradableController.h"
#include "platform/reflect/Registry.h"

namespace HalvornTools::ECSGame::Upgradable {

bool LockedEntityUtils::IsLocked(Ecs::Entity entity)
{
    // Null and dead entities count as not locked. The order matters: HasComponent is asked only
    // about an entity that exists.
    return !entity.IsNull() && ECSUtils::Exists(entity) && ECSUtils::HasComponent<Locked>(entity);
}

void RegisterUpgradableTypes(Reflect::Registry& registry)
{
    // Locked is the first type entered below, so finding it marks an earlier call and nothing is
    // registered twice.
    if (registry.Find<Locked>()) return;
    registry.Record<Locked>("HalvornTools.ECSGame.Upgradable.Locked", Reflect::Kind::ComponentRecord)
        .Field("ignored", &Locked::ignored);
    registry
        .Record<QualityUpgradable>("HalvornTools.ECSGame.Upgradable.QualityUpgradable", Reflect::Kind::ComponentRecord)
        .Field("quality", &QualityUpgradable::quality)
        .Field("level", &QualityUpgradable::level);
    registry.Class<UpgradableController>("HalvornTools.ECSGame.Upgradable.UpgradableController")
        .Base<Controller>()
        .Abstract();
    registry.Class<QualityUpgradableController>("HalvornTools.ECSGame.Upgradable.QualityUpgradableController")
        .Base<UpgradableController>()
        .Abstract();
    registry.Class<UnlockController>("HalvornTools.ECSGame.Upgradable.UnlockController").Base<Controller>().Abstract();
}

} // namespace HalvornTools::ECSGame::Upgradable
