/*
 * Starts the mediation SDK and owns the two ad sources built on it. Awake launches Initialisation,
 * which waits for a network, creates the enabled sources, subscribes and starts the SDK. The SDK's
 * answer arrives in OnSdkInitialized, which initialises the sources, settles whether consent is
 * required and sets inited, the flag the sources check before they call themselves available.
 */
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKManager.h"

#include "HalvornTools/services/Ads/MaxSDK/MaxSDKInterstitial.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKRewardedVideo.h"
#include "platform/engine/Awaitables.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"
#include "platform/reflect/Registry.h"
#include "platform/sdk/MaxSdk.h"
#include "platform/sdk/Reachability.h"

namespace HalvornTools::Ads {

MaxSDKManager::MaxSDKManager() = default;

// Sources, subscription, inited and the consent result are left at their defaults; the unique_ptr
// members could not be copied anyway.
MaxSDKManager::MaxSDKManager(const MaxSDKManager& other) : IntegrationManager(other), logging(other.logging) {}

// Defined here, where the source classes are complete: the header only forward-declares them, and
// unique_ptr needs the full type to delete them.
MaxSDKManager::~MaxSDKManager() = default;

bool MaxSDKManager::internet()
{
    return Sdk::Reachability::internetReachability() != Sdk::NetworkReachability::NotReachable;
}

// Like interstitial(), gives null before Initialisation has created the source, when the setting
// was off at that moment, and after OnDestroy, so callers must check.
IRewardedVideoSource* MaxSDKManager::rewarded() { return rewarded_.get(); }

IInterstitialSource* MaxSDKManager::interstitial() { return interstitial_.get(); }

void MaxSDKManager::SetUserConscent(bool accepted)
{
    Log(std::string("MaxSdk.SetHasUserConsent(") + (accepted ? "True" : "False") + ")");
    Sdk::MaxSdk::Instance().SetHasUserConsent(accepted);
}

void MaxSDKManager::ShowMaxSDKDebugTool()
{
    Sdk::MaxSdk& sdk = Sdk::MaxSdk::Instance();
    Log(std::string("ShowMaxSDKDebugTool, ") + (sdk.IsInitialized() ? "True" : "False"));
    if (sdk.IsInitialized()) sdk.ShowMediationDebugger();
}

void MaxSDKManager::Log(const std::string& line) const
{
    if (logging) Engine::Debug::Log(line);
}

void MaxSDKManager::Awake()
{
    IntegrationManager::Awake();
    RegisterType(Reflect::Registry::Global());
    StartCoroutine(Initialisation());
}

void MaxSDKManager::OnDestroy()
{
    // The sources' SDK subscriptions end with them.
    rewarded_.reset();
    interstitial_.reset();
}

Engine::Task<> MaxSDKManager::Initialisation()
{
    Log("MaxSDK start is waiting for a network connection");
    while (!internet()) co_await Engine::EndOfFrame();
    Log("MaxSDK start");
    // The sources are created before the SDK starts because OnSdkInitialized passes over a null
    // one.
    if (rewardedVideoUsed()) rewarded_ = std::make_unique<MaxSDKRewardedVideo>(*this);
    if (interstitialAdUsed()) interstitial_ = std::make_unique<MaxSDKInterstitial>(*this);
    Sdk::MaxSdk& sdk = Sdk::MaxSdk::Instance();
    // The handler holds a Ref and tests it, so an event that comes after the manager is gone is
    // dropped.
    Engine::Ref<MaxSDKManager> self(this);
    initialized_ = sdk.OnSdkInitializedEvent.Subscribe([self](const Sdk::MaxSdkConfiguration& configuration) {
        if (self) self->OnSdkInitialized(configuration);
    });
    // The key and the subscription must both be in place before InitializeSdk, or the SDK would
    // start without the key or its event could be missed.
    sdk.SetSdkKey(settings().key());
    sdk.InitializeSdk();
    Log("MaxSDK InitializeSdk called");
}

void MaxSDKManager::OnSdkInitialized(const Sdk::MaxSdkConfiguration& configuration)
{
    Log("MaxSDK.Inited");
    // Both tests matter: if the setting was turned on after Initialisation ran, the flag is true
    // but there is no source.
    if (rewardedVideoUsed() && rewarded_) {
        Log("MaxSDK init rewarded video called, key " + rewardedAdUnitId());
        rewarded_->Init(rewardedAdUnitId());
    }
    if (interstitialAdUsed() && interstitial_) {
        Log("MaxSDK init interstitial called, key " + interstitialAdUnitId());
        interstitial_->Init(interstitialAdUnitId());
    }
    const ConscentAppliementOption option = settings().conscent();
    switch (option) {
    // Any state other than 1 leaves consent not required.
    case ConscentAppliementOption::RealValueFromMax: conscentRequired_ = configuration.consentDialogState == 1; break;
    case ConscentAppliementOption::Applied: conscentRequired_ = true; break;
    case ConscentAppliementOption::NotApplied: conscentRequired_ = false; break;
    }
    Log("MaxSDK conscent (option=" + ToString(option) + ") conscentRequired = " + (conscentRequired_ ? "True" : "False"));
    // Set last, so whoever sees inited also finds the sources initialised and conscentRequired_
    // settled.
    inited = true;
}

void MaxSDKManager::RegisterType(Reflect::Registry& registry)
{
    if (!registry.Find<MaxSDKManager>()) registry.Class<MaxSDKManager>(kTypeName);
}

} // namespace HalvornTools::Ads
