/*
 * Describes the RateAppAdvanced record, its settings and its controller to the reflection
 * registry, adding only what is not registered yet.
 */
#include "HalvornTools/ECSGame/RateAppAdvanced/RateAppAdvanced.h"

#include "HalvornTools/ECSGame/RateAppAdvanced/RateAppAdvancedController.h"
#include "HalvornTools/services/RateApp/RateAppAdvancedSettings.h"
#include "platform/reflect/Registry.h"

namespace HalvornTools::RateApp {

void RateAppAdvanced::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<RateAppAdvanced>()) return;
    registry.Record<RateAppAdvanced>("HalvornTools.RateAppAdvanced", Reflect::Kind::ComponentRecord)
        .Field("remainingTime", &RateAppAdvanced::remainingTime)
        .Field("remainingAttempts", &RateAppAdvanced::remainingAttempts);
}

void RegisterRateAppAdvancedTypes(Reflect::Registry& registry)
{
    // Needs no lookup here, as RegisterType returns early for a known record.
    RateAppAdvanced::RegisterType(registry);
    if (!registry.Find<RateAppAdvancedSettings>()) RateAppAdvancedSettings::RegisterType(registry);
    // Registered as abstract, so the controller that actually runs has to be a derived class.
    if (!registry.Find<RateAppAdvancedController>())
        registry.Class<RateAppAdvancedController>("HalvornTools.RateApp.RateAppAdvancedController")
            .Base<ECSGame::Controller>()
            .Abstract();
}

} // namespace HalvornTools::RateApp
