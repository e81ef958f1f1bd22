/*
 * Describes CarStats to the reflection registry, pairing each field's saved name with its member
 * in the order in which the struct declares them.
 */
#include "game/meta/CarStats.h"

#include "platform/reflect/Registry.h"

namespace Roadix {

void CarStats::RegisterType(Reflect::Registry& registry)
{
    // A record that is already registered is left as it is, so a repeated call adds no second
    // description.
    if (registry.Find<CarStats>()) return;
    registry.Record<CarStats>("Roadix.CarStats", Reflect::Kind::ComponentRecord)
        .Field("TotalKills", &CarStats::TotalKills)
        .Field("TotalDeaths", &CarStats::TotalDeaths)
        .Field("GamesPlayed", &CarStats::GamesPlayed)
        .Field("TotalTime", &CarStats::TotalTime)
        .Field("TotalFood", &CarStats::TotalFood)
        .Field("MaxInSessionFood", &CarStats::MaxInSessionFood)
        .Field("SessionFood", &CarStats::SessionFood)
        .Field("CarLength", &CarStats::CarLength)
        .Field("MaxInSessionCarLength", &CarStats::MaxInSessionCarLength)
        .Field("CarLengthTotal", &CarStats::CarLengthTotal)
        .Field("PlayerPlace", &CarStats::PlayerPlace);
}

} // namespace Roadix
