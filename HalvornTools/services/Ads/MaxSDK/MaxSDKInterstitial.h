/*
 * Declares the SDK-backed interstitial source: Init sets the unit and subscribes, available and
 * Show serve callers, and the held subscriptions bring the SDK's results back.
 */
#pragma once

#include "HalvornTools/services/Ads/IAdsSource.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <functional>
#include <memory>
#include <string>

namespace HalvornTools::Ads {

class MaxSDKManager;

// Keeps one interstitial of one ad unit loaded, as the rewarded source does.
class MaxSDKInterstitial : public IInterstitialSource {
public:
    std::string adUnitId;
    bool isShowing = false;
    std::function<void()> onCompleted;

    explicit MaxSDKInterstitial(MaxSDKManager& manager);

    // Until this runs, adUnitId is empty and no SDK event reaches the object.
    void Init(const std::string& id);
    void StartLoading();
    bool available() const override;
    void Show(std::function<void()> onCompleted) override;

private:
    void OnShowingStopped();

    Engine::Ref<MaxSDKManager> manager_;
    // Its value is not read; delayed retries hold weak pointers to it and do nothing once it is
    // gone.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    Engine::Subscriptions events_;
};

} // namespace HalvornTools::Ads
