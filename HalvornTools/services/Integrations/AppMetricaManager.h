#pragma once

#include "HalvornTools/services/Integrations/IntegrationManager.h"
#include "platform/engine/Subscription.h"

#include <cstdint>

#include <string>

namespace Sdk {
class AppMetrica;
}

namespace HalvornTools::Integrations {

// Starts the analytics SDK and gives the hub its "APP_METRICA" back end; the level events are
// sent to the SDK at once, other events are left to its buffering.
class AppMetricaManager : public IntegrationManager<AppMetricaManager> {
public:
    static constexpr const char* prefsKey = "appMetricaFirstLaunch";
    static constexpr std::uint32_t kSessionTimeoutSec = 300;

    // The SDK reported its activation.
    bool ready = false;

    class AppMetricaAnalytics : public Analytics::AnalyticsSource {
    public:
        std::string ModuleName() const override { return "APP_METRICA"; }
        bool ready() const override;
        void Send(const std::string& eventName, const Analytics::AnalyticsParameters& parameters) override;
        static void RegisterType(Reflect::Registry& registry);
    };

    // The analytics API key, read at run time (SdkKeys), never a constant of the code.
    static std::string ApiKey();
    static Sdk::AppMetrica& metrica();
    // No "Level" preference and the first-launch mark still 1 (or missing).
    static bool firstLaunch();
    static void SetFirstLaunch(bool value);
    void OnInited() { ready = true; }

    Analytics::AnalyticsSource* GetAnalytics() override;
    // Makes the SDK's activation component inactive, sets its fields by name, then activates it.
    void Awake() override;

    AppMetricaManager() = default;
    // A copy starts its own SDK subscription.
    AppMetricaManager(const AppMetricaManager& other) : IntegrationManager(other) {}

private:
    Engine::Subscription activation_;
};

} // namespace HalvornTools::Integrations
