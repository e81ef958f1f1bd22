#pragma once

#include <string>

namespace Reflect {
class Registry;
}

namespace HalvornTools::Ads {

enum class AdType : int { RewardedVideo = 0, Interstitial = 1 };

// Where an ad of one kind comes from: the ad-mediation adapter, the in-game mock ads, or no
// source at all (nothing is shown; a rewarded show succeeds at once, an interstitial completes).
enum class AdSourceType : int { real = 0, mocked = 1, omitShowingAndSuccess = 2 };

std::string ToString(AdType type);
std::string ToString(AdSourceType type);

// Describes both enumerations unless they are described already.
void RegisterAdTypes(Reflect::Registry& registry);

} // namespace HalvornTools::Ads
