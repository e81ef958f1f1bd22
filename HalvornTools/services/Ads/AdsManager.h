#pragma once

#include "HalvornTools/services/Ads/AdType.h"
#include "HalvornTools/services/Ads/AdsSettings.h"
#include "HalvornTools/services/Ads/IAdsSource.h"
#include "HalvornTools/services/Ads/InterstitialSource.h"
#include "HalvornTools/services/Ads/MockingAdsSource.h"
#include "HalvornTools/services/Ads/RewardedVideoSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <limits>
#include <memory>

namespace HalvornTools::Ads {



// AdsManager<> is the ad service every caller uses; a game derives its own from the typed
// AdsManager<TSelf>, which adds an instance of its own class.
template <class TSelf = void>
class AdsManager;

// The single front for rewarded videos and interstitials. Callers take rewarded() or
// interstitial(), may ask available(), and call Show once with a completion. Behind each
// wrapper the service picks, per ad kind and build mode, the ad-mediation adapter, the mock
// ads or no source at all. While an ad is on screen game time stands still; outside release
// builds a simulated network delay keeps ads unavailable for a moment after start and after
// every shown ad. Exactly one service lives in the scene.
template <>
class AdsManager<void> : public Engine::Behaviour {
public:
    // Pause game time while an ad is shown.
    bool stopTimeOnAds = true;
    // Real time (seconds since start) at which the last ad closed; -1 before the first.
    float adHiddenRealTime = -1;

    // The service whose creation ran last; it reads gone once destroyed.
    static const Engine::Ref<AdsManager<>>& instance() { return instance_; }
    static bool AdsEnabled() { return true; }
    static AdsSettings& config() { return AdsSettings::instance(); }

    // The scene's ad-SDK adapter: the first active scene component whose exact type is the
    // described type named by AdsSettings::selectedManagerFullName. Found once and kept while
    // it lives; none (searched again next time) while there is no such type or object.
    // Throws std::bad_cast when that component does not implement IAdsSource.
    static IAdsSource* adsSourceSDK();
    // Forgets the adapter found (tests; a new scene finds its own anyway once the old one is gone).
    static void ForgetAdsSourceSDK();

    // The source serving that kind now: none, the adapter or the mock source.
    IAdsSource* GetUsedAdsSourceSDK(AdType type);

    RewardedVideoSource& rewarded();
    InterstitialSource& interstitial();

    // Outside release builds, the simulated delay after start or the last closed ad runs.
    bool isInSimulatedDelay() const;
    // Real seconds since the last ad closed; the largest float before the first.
    float realTimeSinceAdShown() const;
    // Both follow the rewarded type: interstitials never have a source of their own.
    AdSourceType sourceTypeRewarded() { return GetSourceType(AdType::RewardedVideo); }
    AdSourceType sourceTypeInterstitial() { return GetSourceType(AdType::RewardedVideo); }

    // An ad is on screen (between its shown and hidden steps): a second show is refused.
    bool adShowing() const { return adShowing_; }

    void Awake() override;

    virtual void OnAdShown();
    virtual void OnAdHidden();
    virtual void OnInterstitialShown() { OnAdShown(); }
    virtual void OnInterstitialHidden() { OnAdHidden(); }
    virtual void OnRewardedShown() { OnAdShown(); }
    virtual void OnRewardedHidden(bool success) { OnAdHidden(); }
    // Interstitials: always no source; rewarded videos: the build mode's type.
    virtual AdSourceType GetSourceType(AdType type);
    virtual AdSourceType GetSourceType();
    // Replaces the build mode's type for the rest of the run (the debug page's switch).
    virtual void SetSourceType(AdSourceType sourceType);

protected:
    AdsManager() = default;
    // A copy is a service of its own: it makes its own wrappers and mock source.
    AdsManager(const AdsManager& other);
    ~AdsManager() override;

private:
    static inline Engine::Ref<AdsManager<>> instance_;
    static inline Engine::RefBase sdkObject_;
    static inline IAdsSource* sdkSource_ = nullptr;

    std::unique_ptr<MockingAdsSource> mock_;
    std::unique_ptr<InterstitialSource> interstitial_;
    std::unique_ptr<RewardedVideoSource> rewarded_;
    bool adShowing_ = false;
    // This ad paused the game (it was running when the ad began), so its end lifts the pause.
    bool pausedByAd_ = false;
};

// The typed base of a game's ad service: instance() answers the game's own class.
template <class TSelf>
class AdsManager : public AdsManager<void> {
public:
    static const Engine::Ref<TSelf>& instance() { return typedInstance_; }

    void Awake() override
    {
        AdsManager<void>::Awake();
        typedInstance_ = Engine::Ref<TSelf>(static_cast<TSelf*>(this));
    }

protected:
    AdsManager() = default;
    AdsManager(const AdsManager& other) = default;

private:
    static inline Engine::Ref<TSelf> typedInstance_;
};

} // namespace HalvornTools::Ads
