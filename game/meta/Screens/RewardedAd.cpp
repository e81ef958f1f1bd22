/*
 * Runs a rewarded video for a placement through the scene's ad manager: the press is reported
 * first, and the reward follows from the result callback.
 */
#include "game/meta/Screens/RewardedAd.h"

#include "HalvornTools/services/Ads/AdsManager.h"
#include "HalvornTools/services/Ads/RewardedVideoSource.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "platform/engine/Log.h"

namespace Roadix {

void ShowRewardedAd(WhatAdDoes placement, std::function<void()> onEarned)
{
    using HalvornTools::Ads::AdType;
    HalvornTools::Ads::AdsManager<>* ads = HalvornTools::Ads::AdsManager<>::instance().Get();
    if (!ads) {
        Engine::Debug::LogWarning("No ad service in the scene: the rewarded offer is not available.");
        return;
    }
    // Reported before Show, so the availability is the one at the moment of the press.
    CarsAnalytics::OnAdPressed(AdType::RewardedVideo, placement, ads->rewarded().available());
    ads->rewarded().Show([placement, onEarned = std::move(onEarned)](bool earned) {
        // An unearned video ends here, with neither a "watched" report nor a reward.
        if (!earned) return;
        CarsAnalytics::OnAdShowingFinished(AdType::RewardedVideo, placement, "watched");
        if (onEarned) onEarned();
    });
}

} // namespace Roadix
