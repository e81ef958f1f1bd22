/*
 * Gives integrations without an SDK behind them the same shape as the working ones. The managers
 * keep the base class's GetAnalytics(), which returns none, so they add no source to the analytics
 * list.
 */
#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "HalvornTools/services/Analytics/AnalyticsSource.h"
#include "HalvornTools/services/Integrations/IntegrationManager.h"

#include <functional>
#include <string>

namespace HalvornTools::Integrations {

// Integrations this game does not use: kept as shells, so scenes and settings that name them
// still resolve.
class FlurryManager : public IntegrationManager<FlurryManager> {};

class GAManager : public IntegrationManager<GAManager> {
public:
    // Drops the event. The class is not an AnalyticsSource, so the list of sources does not lead
    // here.
    void Send(const std::string& eventName, const Analytics::AnalyticsParameters& parameters) {}
};

class GooglePlayGamesManager : public IntegrationManager<GooglePlayGamesManager> {
public:
    static bool authed() { return false; }
    // Answers false before returning, so a caller waiting for the response is not left hanging; an
    // empty function is accepted.
    static void Authenticate(bool silent, const std::function<void(bool)>& onResponse)
    {
        if (onResponse) onResponse(false);
    }
};

class FBSettings : public SettingsScriptable<FBSettings> {
public:
    std::string FacebookAppName;
    std::string FacebookAppId;
    static void RegisterType(Reflect::Registry& registry);
};

class FlurrySettings : public SettingsScriptable<FlurrySettings> {
public:
    std::string key;
    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::Integrations
