/*
 * Registers the stored fields of the outline settings, entry type first, then the settings that
 * hold a list of them.
 */
#include "HalvornTools/interface/Effects/OutlinableSettings.h"

namespace HalvornTools::Outline {

void OutlinableSettings::RegisterType(Reflect::Registry& registry)
{
    using S = OutlinableSettings;
    // A repeated call finds the type and leaves, so nothing is registered twice.
    if (registry.Find<S>()) return;
    registry.Class<Outlinable>("HalvornTools.Outline.OutlinableSettings+Outlinable")
        .Serializable()
        .Field("hash", &Outlinable::hash)
        .Field("weld", &Outlinable::weld);
    registry.Class<S>("HalvornTools.Outline.OutlinableSettings")
        .Field("outlinables", &S::outlinables)
        .Field("weldDist", &S::weldDist)
        .Field("layerAbovePostEffects", &S::layerAbovePostEffects);
}

} // namespace HalvornTools::Outline
