/*
 * Starts the analytics SDK and passes events to it. Awake first lets the base class register the
 * source, then builds the SDK's activation component and waits for the activation event, which
 * sets the manager's ready flag. The source reads that flag through the manager's current
 * instance, so the two share no direct pointer.
 */
#include "HalvornTools/services/Integrations/AppMetricaManager.h"

#include "HalvornTools/Reflection/ReflectionUtils.h"
#include "HalvornTools/services/Integrations/AnalyticsJson.h"
#include "HalvornTools/services/Integrations/SdkKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/reflect/Registry.h"
#include "platform/sdk/AppMetrica.h"

namespace HalvornTools::Integrations {

bool AppMetricaManager::AppMetricaAnalytics::ready() const
{
    // The source belongs to the registered list and can outlive the manager; with no manager it is
    // not ready.
    AppMetricaManager* manager = AppMetricaManager::instance().Get();
    return manager && manager->ready;
}

void AppMetricaManager::AppMetricaAnalytics::Send(const std::string& eventName,
                                                  const Analytics::AnalyticsParameters& parameters)
{
    // Converted before anything is reported, so a repeated name throws without sending the event.
    const nlohmann::ordered_json map = ToParameterMap(parameters);
    if (map.empty())
        metrica().ReportEvent(eventName);
    else
        metrica().ReportEvent(eventName, map);
    // Has to follow ReportEvent, so that the event just reported is part of what is sent.
    if (eventName == "level_start" || eventName == "level_finish") metrica().SendEventsBuffer();
}

void AppMetricaManager::AppMetricaAnalytics::RegisterType(Reflect::Registry& registry)
{
    Analytics::AnalyticsSource::RegisterType(registry);
    if (!registry.Find<AppMetricaAnalytics>())
        registry.Class<AppMetricaAnalytics>("HalvornTools.Integrations.AppMetricaManager.AppMetricaAnalytics")
            .Base<Analytics::AnalyticsSource>();
}

std::string AppMetricaManager::ApiKey() { return SdkKeys::AppMetricaApiKey(); }

Sdk::AppMetrica& AppMetricaManager::metrica() { return Sdk::AppMetrica::Instance(); }

bool AppMetricaManager::firstLaunch()
{
    // The defaults make a fresh install count as first: a missing mark reads as 1 and a missing
    // level as -1. A stored level of 3 without a mark gives false, as the player has been here
    // before.
    return Engine::PlayerPrefs::GetInt(prefsKey, 1) == 1 && Engine::PlayerPrefs::GetInt("Level", -1) == -1;
}

void AppMetricaManager::SetFirstLaunch(bool value) { Engine::PlayerPrefs::SetInt(prefsKey, value ? 1 : 0); }

Analytics::AnalyticsSource* AppMetricaManager::GetAnalytics()
{
    AppMetricaAnalytics::RegisterType(Reflect::Registry::Global());
    return Analytics::AnalyticsSource::Create<AppMetricaAnalytics>();
}

void AppMetricaManager::Awake()
{
    // This runs GetAnalytics(), so the source exists before the SDK is activated.
    IntegrationManager::Awake();
    Reflect::Registry& registry = Reflect::Registry::Global();
    Sdk::AppMetricaActivation::RegisterType(registry);
    Engine::GameObject* object = Engine::GameObject::Create(Sdk::AppMetricaActivation::kTypeName);
    // Inactive, so the component does not activate the SDK before its fields are set.
    object->SetActive(false);
    auto* activation = object->AddComponent<Sdk::AppMetricaActivation>();
    Reflect::Value component = registry.Ref(*activation);
    ReflectionUtils::SetField(component, "ApiKey", ApiKey());
    ReflectionUtils::SetField(component, "SessionTimeoutSec", kSessionTimeoutSec);
    // Must be read before the mark is cleared on the next line. The first run passes false; later
    // runs find the mark at 0 and pass true.
    ReflectionUtils::SetField(component, "HandleFirstActivationAsUpdate", !firstLaunch());
    SetFirstLaunch(false);
    // The callback may run after the manager is gone, so it holds a Ref and tests it instead of
    // capturing this.
    Engine::Ref<AppMetricaManager> self(this);
    // Subscribed before the object is made active, so an activation reported during that call is
    // not missed.
    activation_ = metrica().OnActivation.Subscribe([self](const Sdk::AppMetricaConfig&) {
        if (self) self->ready = true;
    });
    object->SetActive(true);
}

} // namespace HalvornTools::Integrations
