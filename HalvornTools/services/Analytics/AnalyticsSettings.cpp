/*
 * Describes the list of disabled analytics modules to a reflection registry; a registry that
 * already knows the type is left unchanged.
 */
#include "HalvornTools/services/Analytics/AnalyticsSettings.h"

namespace HalvornTools::Analytics {

void AnalyticsSettings::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<AnalyticsSettings>()) return;
    registry.Class<AnalyticsSettings>("HalvornTools.Analytics.AnalyticsSettings")
        .Field("disabledAnalytics", &AnalyticsSettings::disabledAnalytics);
}

} // namespace HalvornTools::Analytics
