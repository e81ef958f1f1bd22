#pragma once

#include "HalvornTools/services/Ads/IAdsSource.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKSettings.h"
#include "HalvornTools/services/Integrations/IntegrationManager.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"

#include <memory>
#include <string>

namespace Sdk {
struct MaxSdkConfiguration;
}

namespace HalvornTools::Ads {

class MaxSDKRewardedVideo;
class MaxSDKInterstitial;

// Adapts the ad-mediation SDK to the ad service: once the network is reachable it starts the
// SDK with the run-time key, then keeps one rewarded video and one interstitial loaded. It
// also decides whether consent must be asked and passes the user's decision on.
class MaxSDKManager : public Integrations::IntegrationManager<MaxSDKManager>, public IAdsSource {
public:
    static constexpr const char* kTypeName = "HalvornTools.Ads.MaxSDKManager";

    bool inited = false;
    // Write this adapter's log lines (the key never).
    bool logging = false;

    static MaxSDKSettings& settings() { return MaxSDKSettings::instance(); }
    static bool rewardedVideoUsed() { return settings().rewardedVideosEnabled; }
    static bool interstitialAdUsed() { return settings().interstitialsEnabled; }
    static std::string rewardedAdUnitId() { return settings().currPlatform().rewardedAdUnitId; }
    static std::string interstitialAdUnitId() { return settings().currPlatform().interstitialAdUnitId; }
    static std::string bannerAdUnitId() { return settings().currPlatform().bannerAdUnitId; }
    // Carrier data or the local network is reachable.
    static bool internet();

    IRewardedVideoSource* rewarded() override;
    IInterstitialSource* interstitial() override;
    MaxSDKRewardedVideo* rewardedSource() const { return rewarded_.get(); }
    MaxSDKInterstitial* interstitialSource() const { return interstitial_.get(); }
    void SetUserConscent(bool accepted) override;
    bool conscentRequired() const override { return conscentRequired_; }
    void ShowMaxSDKDebugTool();

    // A log line when logging is on.
    void Log(const std::string& line) const;

    void Awake() override;
    void OnDestroy() override;

    MaxSDKManager();
    // A copy starts its own SDK and sources when it is created.
    MaxSDKManager(const MaxSDKManager& other);
    ~MaxSDKManager() override;

    static void RegisterType(Reflect::Registry& registry);

private:
    Engine::Task<> Initialisation();
    void OnSdkInitialized(const Sdk::MaxSdkConfiguration& configuration);

    std::unique_ptr<MaxSDKRewardedVideo> rewarded_;
    std::unique_ptr<MaxSDKInterstitial> interstitial_;
    bool conscentRequired_ = false;
    Engine::Subscription initialized_;
};

} // namespace HalvornTools::Ads
