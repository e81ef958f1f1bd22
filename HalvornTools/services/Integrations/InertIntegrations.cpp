/*
 * Describes the two settings types to the reflection registry, with their fields under the names
 * given as text. Both functions return early when the type is already registered, so repeated
 * calls change nothing.
 */
#include "HalvornTools/services/Integrations/InertIntegrations.h"

namespace HalvornTools::Integrations {

void FBSettings::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<FBSettings>()) return;
    registry.Class<FBSettings>("HalvornTools.Integrations.FBSettings")
        .Field("FacebookAppName", &FBSettings::FacebookAppName)
        .Field("FacebookAppId", &FBSettings::FacebookAppId);
}

void FlurrySettings::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<FlurrySettings>()) return;
    registry.Class<FlurrySettings>("HalvornTools.Integrations.FlurrySettings").Field("key", &FlurrySettings::key);
}

} // namespace HalvornTools::Integrations
