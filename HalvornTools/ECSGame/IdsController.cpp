/*
 * Issues persistent ids from a counter kept in the world and resolves them by scanning the
 * entities that carry an Id.
 */
#include "HalvornTools/ECSGame/IdsController.h"

#include "HalvornTools/ECSGame/ECSUtils.h"

namespace HalvornTools::ECSGame {

Id IdsController::CreateId()
{
    // Looked up again on each call, so a counter loaded with a save is continued; a new one starts
    // at 0 and yields 1.
    e = ECSUtils::GetSingleEntity<Ids>(true);
    if (e.IsNull()) e = ECSUtils::CreateEntity(Ids{0});
    std::int64_t next = 0;
    ECSUtils::Modify<Ids>(e, [&next](Ids& ids) { next = ++ids.maxUsedId; });
    return Id{next};
}

Ecs::Entity IdsController::GetEntity(std::int64_t id)
{
    if (id == -1) return Ecs::Entity::Null();
    Ecs::Entity found = Ecs::Entity::Null();
    manager().ForEach<Id>([&](Ecs::Entity entity, const Id& record) {
        // Among duplicates the highest index wins: of carriers at 3 and 7, the one at 7.
        if (record.id == id && (found.IsNull() || found.index < entity.index)) found = entity;
    });
    return found;
}

void IdsController::RemoveEntity(std::int64_t id)
{
    const Ecs::Entity entity = GetEntity(id);
    if (!entity.IsNull()) ECSUtils::RemoveEntity(entity);
}

std::int64_t IdsUtils::GetId(Ecs::Entity e)
{
    if (e.IsNull()) return -1;
    Id id;
    return ECSUtils::TryGet(e, id) ? id.id : -1;
}

} // namespace HalvornTools::ECSGame
