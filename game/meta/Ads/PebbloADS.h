#pragma once

#include "HalvornTools/services/Ads/AdsManager.h"
#include "game/meta/Analytics/WhatAdDoes.h"

#include <functional>
#include <string>

namespace Roadix {

// The game's ad service: every request names its placement, which analytics reports with the
// request, the start and one result of each ad; interstitials are spaced over the games played
// since the app started.
class PebbloADS : public HalvornTools::Ads::AdsManager<PebbloADS> {
public:
    // The placement of the last rewarded request.
    WhatAdDoes rewardedType = WhatAdDoes::get_coins;
    // The last interstitial decision was to show; for the whole run of the app.
    static inline bool isJustShown = false;

    // onResult gets the reward flag; a started ad reports "watched" or "canceled" as it ends.
    void ShowRewarded(WhatAdDoes whatAdGives, std::function<void(bool)> onResult);
    // onSuccess only after an earned reward; a failed or cancelled ad calls nothing.
    void ShowRewarded(WhatAdDoes whatAdGives, std::function<void()> onSuccess);
    // sessionCount: the games started since the app started. onSuccess always runs, at once
    // when no interstitial is due.
    void ShowInterstitial(WhatAdDoes whatAdGives, std::function<void()> onSuccess, int sessionCount);
    // An interstitial is due: on every third game from the first, never twice in a row.
    // Records the decision.
    static bool CanShowAds(int sessionCount);
    static void OnAdFinished(HalvornTools::Ads::AdType type, WhatAdDoes whatAdGives, const std::string& status);

private:
    // An ad can start now: one on screen already refuses the next.
    bool CanStart(bool available) const { return available && !adShowing(); }
};

} // namespace Roadix
