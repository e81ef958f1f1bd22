#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"

#include <map>
#include <string>

namespace Engine::UI {
class Button;
class Text;
}

namespace Sdk {

// What the ad-mediation SDK answers at initialisation. consentDialogState: 0 unknown, 1 the
// consent rules apply, 2 they do not.
struct MaxSdkConfiguration {
    int consentDialogState = 0;
};

// Stand-in of the ad-mediation SDK: key, initialisation, user consent, and per ad unit id
// loading, readiness and showing of rewarded and interstitial ads, told through events on the
// main thread (handlers in subscription order). Its ads are placeholder ads drawn over the
// game with a close button after closeDelay seconds of real time. Tests script fill, failures,
// delays and the order of the closing events.
class MaxSdk {
public:
    static MaxSdk& Instance();

    // Script.
    int initFrames = 1;
    int consentDialogState = 0;
    // Loads succeed (false: they fail with errorCode 204, no fill).
    bool fill = true;
    int loadFrames = 1;
    // The next shows fail to display.
    int displayFailures = 0;
    // A watched rewarded ad raises the reward before hidden (false: after it).
    bool rewardBeforeHidden = true;
    float closeDelay = 3;

    Engine::Event<const MaxSdkConfiguration&> OnSdkInitializedEvent;
    Engine::Event<const std::string&> OnRewardedAdLoadedEvent;
    Engine::Event<const std::string&, int> OnRewardedAdLoadFailedEvent;
    Engine::Event<const std::string&, int> OnRewardedAdDisplayFailedEvent;
    Engine::Event<const std::string&> OnRewardedAdDisplayedEvent;
    Engine::Event<const std::string&> OnRewardedAdClickedEvent;
    Engine::Event<const std::string&> OnRewardedAdHiddenEvent;
    Engine::Event<const std::string&> OnRewardedAdReceivedRewardEvent;
    Engine::Event<const std::string&> OnInterstitialLoadedEvent;
    Engine::Event<const std::string&, int> OnInterstitialLoadFailedEvent;
    Engine::Event<const std::string&, int> OnInterstitialAdFailedToDisplayEvent;
    Engine::Event<const std::string&> OnInterstitialHiddenEvent;

    // The key is kept for the SDK alone: never shown, logged or recorded.
    void SetSdkKey(const std::string& key) { keyGiven_ = !key.empty(); }
    bool keyGiven() const { return keyGiven_; }
    void InitializeSdk();
    bool IsInitialized() const { return initialized_; }
    void SetHasUserConsent(bool consent) { hasUserConsent_ = consent; consentSet_ = true; }
    bool HasUserConsent() const { return hasUserConsent_; }
    bool consentSet() const { return consentSet_; }

    void LoadRewardedAd(const std::string& adUnitId);
    bool IsRewardedAdReady(const std::string& adUnitId) const;
    void ShowRewardedAd(const std::string& adUnitId);
    void LoadInterstitial(const std::string& adUnitId);
    bool IsInterstitialReady(const std::string& adUnitId) const;
    void ShowInterstitial(const std::string& adUnitId);

    // Loads asked for so far, per ad unit id.
    int loadRequests(const std::string& adUnitId) const;
    // The placeholder on screen, if any: closing it ends the ad as the close button does.
    class PlaceholderAd* shownAd() const;
    // The mediation debugger: a dialog of the init state, the ad unit ids and their readiness.
    void ShowMediationDebugger();

    void Reset();

private:
    friend class PlaceholderAd;
    struct Unit {
        bool ready = false;
        bool rewarded = false;
        int loads = 0;
    };
    void Load(const std::string& adUnitId, bool rewarded);
    void Show(const std::string& adUnitId, bool rewarded);
    void Closed(const std::string& adUnitId, bool rewarded, bool watched);

    bool keyGiven_ = false;
    bool initialized_ = false;
    bool hasUserConsent_ = false;
    bool consentSet_ = false;
    std::map<std::string, Unit> units_;
    Engine::Ref<class PlaceholderAd> shown_;
};

// A placeholder ad: a card over the whole screen with a countdown and a close button.
class PlaceholderAd : public Engine::Behaviour {
public:
    std::string adUnitId;
    bool rewarded = false;
    float elapsed = 0;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<Engine::UI::Text> remaining;

    bool closable() const;
    // Closes the ad; it was watched once the close button could be used.
    void Close();
    void Update() override;
    void Awake() override;

private:
    bool closed_ = false;
};

} // namespace Sdk
