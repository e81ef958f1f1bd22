/*
 * Describes the id record and the id counter to the type registry, checking each on its own, so
 * one described earlier does not keep the other out.
 */
#include "HalvornTools/ECSGame/Id.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools::ECSGame {

void RegisterIdTypes(Reflect::Registry& registry)
{
    if (!registry.Find<Id>())
        registry.Record<Id>("HalvornTools.ECSGame.Id", Reflect::Kind::ComponentRecord).Field("id", &Id::id);
    if (!registry.Find<Ids>())
        registry.Record<Ids>("HalvornTools.ECSGame.Ids", Reflect::Kind::ComponentRecord)
            .Field("maxUsedId", &Ids::maxUsedId);
}

} // namespace HalvornTools::ECSGame
