#include "HalvornTools/services/Ads/AdType.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools::Ads {

std::string ToString(AdType type)
{
    switch (type) {
    case AdType::RewardedVideo: return "RewardedVideo";
    case AdType::Interstitial: return "Interstitial";
    }
    return std::to_string(static_cast<int>(type));
}

std::string ToString(AdSourceType type)
{
    switch (type) {
    case AdSourceType::real: return "real";
    case AdSourceType::mocked: return "mocked";
    case AdSourceType::omitShowingAndSuccess: return "omitShowingAndSuccess";
    }
    return std::to_string(static_cast<int>(type));
}

void RegisterAdTypes(Reflect::Registry& registry)
{
    if (!registry.Find<AdType>())
        registry.Enum<AdType>("HalvornTools.Ads.AdType")
            .Value("RewardedVideo", AdType::RewardedVideo)
            .Value("Interstitial", AdType::Interstitial);
    if (!registry.Find<AdSourceType>())
        registry.Enum<AdSourceType>("HalvornTools.Ads.AdSourceType")
            .Value("real", AdSourceType::real)
            .Value("mocked", AdSourceType::mocked)
            .Value("omitShowingAndSuccess", AdSourceType::omitShowingAndSuccess);
}

} // namespace HalvornTools::Ads
