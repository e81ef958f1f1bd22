/*
 * Registers the prompt's state with the reflection registry under its save names; a repeated call
 * finds the type and returns.
 */
#include "game/meta/RateUsData.h"

#include "platform/reflect/Registry.h"

namespace Roadix {

void RateUsData::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<RateUsData>()) return;
    registry.Record<RateUsData>("Roadix.RateUsData", Reflect::Kind::ComponentRecord)
        .Field("showTimes", &RateUsData::showTimes)
        .Field("lastShownTime", &RateUsData::lastShownTime);
}

} // namespace Roadix
