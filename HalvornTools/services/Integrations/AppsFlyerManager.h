#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "HalvornTools/services/Integrations/IntegrationManager.h"

#include <string>

namespace HalvornTools::Integrations {

class AppsFlyerSettings : public SettingsScriptable<AppsFlyerSettings> {
public:
    // Empty in the shipped resources: the key is read at run time (SdkKeys), this only
    // fills in when neither the environment nor the user's file gives one.
    std::string APPSFLYER_DEV_KEY;

    std::optional<std::string> SubFolder() const override { return "AppsFlyer"; }
    static void RegisterType(Reflect::Registry& registry);
};

// Starts the attribution SDK once the scene starts.
class AppsFlyerManager : public IntegrationManager<AppsFlyerManager> {
public:
    static std::string devKey();
    void Start() override;
};

} // namespace HalvornTools::Integrations
