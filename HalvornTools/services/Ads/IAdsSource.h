#pragma once

#include <functional>

namespace HalvornTools::Ads {

// One interstitial of an ad source.
class IInterstitialSource {
public:
    virtual ~IInterstitialSource() = default;
    virtual bool available() const = 0;
    // Shows one interstitial; onCompleted runs exactly once, when it closes or fails to show.
    virtual void Show(std::function<void()> onCompleted) = 0;
};

// One rewarded video of an ad source.
class IRewardedVideoSource {
public:
    virtual ~IRewardedVideoSource() = default;
    virtual bool available() const = 0;
    // Shows one rewarded video; onCompleted runs exactly once, with true only when the reward
    // was earned.
    virtual void Show(std::function<void(bool)> onCompleted) = 0;
};

// An ad SDK adapter or the mock source.
class IAdsSource {
public:
    virtual ~IAdsSource() = default;
    // None while the adapter is not ready or the kind is switched off.
    virtual IRewardedVideoSource* rewarded() = 0;
    virtual IInterstitialSource* interstitial() = 0;
    // Forwards the user's decision on personalised ads to the SDK.
    virtual void SetUserConscent(bool accepted) = 0;
    // The consent window is shown only when this is true.
    virtual bool conscentRequired() const = 0;
};

} // namespace HalvornTools::Ads
