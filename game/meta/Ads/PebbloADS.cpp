#include "game/meta/Ads/PebbloADS.h"

#include "game/meta/Analytics/CarsAnalytics.h"

#include <utility>

namespace Roadix {

using HalvornTools::Ads::AdType;

void PebbloADS::ShowRewarded(WhatAdDoes whatAdGives, std::function<void(bool)> onResult)
{
    rewardedType = whatAdGives;
    HalvornTools::Ads::RewardedVideoSource& ad = rewarded();
    const bool started = CanStart(ad.available());
    CarsAnalytics::OnAdPressed(AdType::RewardedVideo, whatAdGives, started);
    // The result is the ad's own end, so an ad that never started reports none, and a reward
    // that arrives after the ad is hidden still counts as watched.
    ad.Show(std::function<void(bool)>([whatAdGives, started, onResult = std::move(onResult)](bool success) {
        if (started) OnAdFinished(AdType::RewardedVideo, whatAdGives, success ? "watched" : "canceled");
        if (onResult) onResult(success);
    }));
}

void PebbloADS::ShowRewarded(WhatAdDoes whatAdGives, std::function<void()> onSuccess)
{
    ShowRewarded(whatAdGives, std::function<void(bool)>([onSuccess = std::move(onSuccess)](bool success) {
                     if (success && onSuccess) onSuccess();
                 }));
}

bool PebbloADS::CanShowAds(int sessionCount)
{
    const bool show = !isJustShown && sessionCount % 3 == 0;
    isJustShown = show;
    return show;
}

void PebbloADS::ShowInterstitial(WhatAdDoes whatAdGives, std::function<void()> onSuccess, int sessionCount)
{
    if (!CanShowAds(sessionCount)) {
        if (onSuccess) onSuccess();
        return;
    }
    HalvornTools::Ads::InterstitialSource& ad = interstitial();
    const bool started = CanStart(ad.available());
    CarsAnalytics::OnAdPressed(AdType::Interstitial, whatAdGives, started);
    // An interstitial that could not show still completes; only one that started is watched.
    ad.Show([whatAdGives, started, onSuccess = std::move(onSuccess)] {
        if (started) OnAdFinished(AdType::Interstitial, whatAdGives, "watched");
        if (onSuccess) onSuccess();
    });
}

void PebbloADS::OnAdFinished(AdType type, WhatAdDoes whatAdGives, const std::string& status)
{
    CarsAnalytics::OnAdShowingFinished(type, whatAdGives, status);
}

} // namespace Roadix
