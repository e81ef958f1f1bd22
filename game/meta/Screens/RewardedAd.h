#pragma once

#include "game/meta/Analytics/WhatAdDoes.h"

#include <functional>

namespace Roadix {

// Asks the scene's ad service for a rewarded video of the placement, reports the request and
// a watched ad to analytics, and runs onEarned only when the reward was earned; without a
// service nothing runs (the offer cannot be kept).
void ShowRewardedAd(WhatAdDoes placement, std::function<void()> onEarned);

} // namespace Roadix
