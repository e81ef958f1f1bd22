/*
 * Starts the attribution SDK from the scene's Start. The key comes from SdkKeys and falls back to
 * the settings object, whose field is described to the reflection registry by name.
 */
#include "HalvornTools/services/Integrations/AppsFlyerManager.h"

#include "HalvornTools/SettingsObjects/HLVSettings.h"
#include "HalvornTools/services/Integrations/SdkKeys.h"
#include "platform/engine/GameObject.h"
#include "platform/sdk/AppsFlyer.h"

namespace HalvornTools::Integrations {

void AppsFlyerSettings::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<AppsFlyerSettings>()) return;
    registry.Class<AppsFlyerSettings>("HalvornTools.Integrations.AppsFlyerSettings")
        .Field("APPSFLYER_DEV_KEY", &AppsFlyerSettings::APPSFLYER_DEV_KEY);
}

std::string AppsFlyerManager::devKey()
{
    std::string key = SdkKeys::AppsFlyerDevKey();
    // The result can still be empty when neither place holds a key; Start() passes it on
    // unchanged.
    return key.empty() ? AppsFlyerSettings::instance().APPSFLYER_DEV_KEY : key;
}

void AppsFlyerManager::Start()
{
    Sdk::AppsFlyer& sdk = Sdk::AppsFlyer::Instance();
    // Key and app id have to be handed over before StartSDK().
    sdk.InitSDK(devKey(), HLVSettings::instance().appleAppId, gameObject());
    sdk.StartSDK();
}

} // namespace HalvornTools::Integrations
