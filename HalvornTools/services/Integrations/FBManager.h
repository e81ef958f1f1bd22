#pragma once

#include "HalvornTools/services/Integrations/IntegrationManager.h"

#include <string>

namespace HalvornTools::Integrations {

// Starts the social network's SDK and gives the hub its "FACEBOOK" back end.
class FBManager : public IntegrationManager<FBManager> {
public:
    bool ready = false;

    class FBAnalytics : public Analytics::AnalyticsSource {
    public:
        std::string ModuleName() const override { return "FACEBOOK"; }
        bool ready() const override;
        // Logs an app event with no value to sum and the parameter map (also when empty).
        void Send(const std::string& eventName, const Analytics::AnalyticsParameters& parameters) override;
        static void RegisterType(Reflect::Registry& registry);
    };

    Analytics::AnalyticsSource* GetAnalytics() override;
    void Start() override;
};

} // namespace HalvornTools::Integrations
