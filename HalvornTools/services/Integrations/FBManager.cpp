/*
 * Starts the Facebook SDK and logs events to it. The source is made during the manager's Awake,
 * before Start calls Init, so it reports not ready until the Init callback sets the manager's
 * flag.
 */
#include "HalvornTools/services/Integrations/FBManager.h"

#include "HalvornTools/services/Integrations/AnalyticsJson.h"
#include "platform/reflect/Registry.h"
#include "platform/sdk/Facebook.h"

namespace HalvornTools::Integrations {

bool FBManager::FBAnalytics::ready() const
{
    // Looked up at each call, because the source does not own the manager and may outlive it.
    FBManager* manager = FBManager::instance().Get();
    return manager && manager->ready;
}

void FBManager::FBAnalytics::Send(const std::string& eventName, const Analytics::AnalyticsParameters& parameters)
{
    // The map is built before the call, so a repeated parameter name throws and nothing is logged.
    Sdk::Facebook::Instance().LogAppEvent(eventName, std::nullopt, ToParameterMap(parameters));
}

void FBManager::FBAnalytics::RegisterType(Reflect::Registry& registry)
{
    Analytics::AnalyticsSource::RegisterType(registry);
    if (!registry.Find<FBAnalytics>())
        registry.Class<FBAnalytics>("HalvornTools.Integrations.FBManager.FBAnalytics").Base<Analytics::AnalyticsSource>();
}

Analytics::AnalyticsSource* FBManager::GetAnalytics()
{
    FBAnalytics::RegisterType(Reflect::Registry::Global());
    return Analytics::AnalyticsSource::Create<FBAnalytics>();
}

void FBManager::Start()
{
    // Init may answer after the manager has ended; the Ref is tested before the flag is written.
    Engine::Ref<FBManager> self(this);
    Sdk::Facebook::Instance().Init([self] {
        if (self) self->ready = true;
    });
}

} // namespace HalvornTools::Integrations
