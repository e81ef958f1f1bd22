/*
 * Chooses the source that serves each ad kind and runs the steps around a shown ad. The two
 * wrappers are made on first use and get their source through a callback that chooses anew at each
 * call, so a type switched during the run needs no new wrapper. Their shown and hidden callbacks
 * lead by default to one common pair of steps, which handles the game pause and records the
 * closing time that the simulated delay counts from. The adapter found in the scene is shared by
 * all services; wrappers and mock belong to one.
 */
#include "HalvornTools/services/Ads/AdsManager.h"

#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/Reflection/ReflectionUtils.h"
#include "HalvornTools/SettingsObjects/HLVSettings.h"
#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/services/Ads/MockingAdsSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <typeinfo>

namespace HalvornTools::Ads {

namespace {

// The first component, on an active scene object, of exactly that C++ type.
Engine::Component* FindSceneComponent(std::type_index type)
{
    Engine::Component* found = nullptr;
    Engine::VisitAllGameObjects(false, [&](Engine::GameObject& object) {
        // The visit goes on after a match, so this test keeps a later object from replacing the
        // first one.
        if (found) return;
        for (Engine::Component* component : object.GetComponents<Engine::Component>())
            if (std::type_index(typeid(*component)) == type) {
                found = component;
                return;
            }
    });
    return found;
}

} // namespace

// The showing and pause flags stay false in the copy, so one made during an ad cannot lift a pause
// it did not start.
AdsManager<void>::AdsManager(const AdsManager& other)
    : Engine::Behaviour(other), stopTimeOnAds(other.stopTimeOnAds), adHiddenRealTime(other.adHiddenRealTime)
{
}

AdsManager<void>::~AdsManager() = default;

void AdsManager<void>::Awake() { instance_ = Engine::Ref<AdsManager<>>(this); }

IAdsSource* AdsManager<void>::adsSourceSDK()
{
    // The interface pointer cannot tell that its component was destroyed; the handle beside it
    // can, so the two are set and cleared together.
    if (sdkSource_ && sdkObject_.IsAlive()) return sdkSource_;
    sdkSource_ = nullptr;
    sdkObject_.Reset();
    const std::string& name = config().selectedManagerFullName;
    if (name.empty()) return nullptr;
    ReflectionUtils::Type type = ReflectionUtils::GetTypeByName(name, true, true);
    if (!type) return nullptr;
    Engine::Component* component = FindSceneComponent(type->cppType);
    if (!component) return nullptr;
    auto* source = dynamic_cast<IAdsSource*>(component);
    // Thrown before anything is stored, so the next call searches again rather than returning a
    // wrong component.
    if (!source) throw std::bad_cast();
    sdkObject_ = Engine::RefBase(component);
    sdkSource_ = source;
    return source;
}

void AdsManager<void>::ForgetAdsSourceSDK()
{
    sdkSource_ = nullptr;
    sdkObject_.Reset();
}

IAdsSource* AdsManager<void>::GetUsedAdsSourceSDK(AdType type)
{
    switch (GetSourceType(type)) {
    case AdSourceType::omitShowingAndSuccess: return nullptr;
    case AdSourceType::real: return adsSourceSDK();
    case AdSourceType::mocked:
        if (!mock_) mock_ = std::make_unique<MockingAdsSource>();
        return mock_.get();
    }
    return nullptr;
}

RewardedVideoSource& AdsManager<void>::rewarded()
{
    if (!rewarded_) {
        Engine::Ref<AdsManager<>> self(this);
        rewarded_ = std::make_unique<RewardedVideoSource>(
            [self]() -> IRewardedVideoSource* {
                if (!self) return nullptr;
                IAdsSource* source = self->GetUsedAdsSourceSDK(AdType::RewardedVideo);
                return source ? source->rewarded() : nullptr;
            },
            [self] {
                if (self) self->OnRewardedShown();
            },
            [self](bool success) {
                if (self) self->OnRewardedHidden(success);
            });
    }
    return *rewarded_;
}

InterstitialSource& AdsManager<void>::interstitial()
{
    if (!interstitial_) {
        Engine::Ref<AdsManager<>> self(this);
        interstitial_ = std::make_unique<InterstitialSource>(
            [self]() -> IInterstitialSource* {
                if (!self) return nullptr;
                IAdsSource* source = self->GetUsedAdsSourceSDK(AdType::Interstitial);
                return source ? source->interstitial() : nullptr;
            },
            [self] {
                if (self) self->OnInterstitialShown();
            },
            [self] {
                if (self) self->OnInterstitialHidden();
            });
    }
    return *interstitial_;
}

bool AdsManager<void>::isInSimulatedDelay() const
{
    if (BuildModeSettings::release()) return false;
    // The -1 held before the first ad counts as 0, so the delay first runs from start. With a
    // delay of 5, ads are held back until second 5, and after an ad that closed at second 100,
    // until second 105.
    return std::max(0.0f, adHiddenRealTime) + HLVSettings::instance().simulatedInternetDelay >
           Engine::Time::realtimeSinceStartup();
}

float AdsManager<void>::realTimeSinceAdShown() const
{
    if (adHiddenRealTime < 0) return std::numeric_limits<float>::max();
    return Engine::Time::realtimeSinceStartup() - adHiddenRealTime;
}

void AdsManager<void>::OnAdShown()
{
    adShowing_ = true;
    // A game that something else paused stays paused after the ad.
    pausedByAd_ = stopTimeOnAds && !GameTime::paused();
    if (pausedByAd_) GameTime::Pause();
}

void AdsManager<void>::OnAdHidden()
{
    adShowing_ = false;
    if (pausedByAd_) GameTime::Unpause();
    // Cleared so that a further hidden step without a shown one cannot lift a pause set by
    // something else.
    pausedByAd_ = false;
    adHiddenRealTime = Engine::Time::realtimeSinceStartup();
}

AdSourceType AdsManager<void>::GetSourceType(AdType type)
{
    if (type == AdType::Interstitial) return AdSourceType::omitShowingAndSuccess;
    return GetSourceType();
}

// The game never runs inside an editor here, so the editor's type is never the one in force.
AdSourceType AdsManager<void>::GetSourceType() { return config().typeInBuild(); }

void AdsManager<void>::SetSourceType(AdSourceType sourceType)
{
    if (sourceType == GetSourceType()) return;
    // Only the current build mode's field changes; the other modes keep their types.
    config().SetTypeInBuild(sourceType);
}

} // namespace HalvornTools::Ads
