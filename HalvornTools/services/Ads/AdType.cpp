/*
 * Turns the ad enumerations into text through the global reflection registry, describing them
 * there on first need, so callers have no registration step to remember.
 */
#include "HalvornTools/services/Ads/AdType.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools::Ads {

std::string ToString(AdType type)
{
    Reflect::Registry& registry = Reflect::Registry::Global();
    RegisterAdTypes(registry);
    return registry.EnumText(type);
}

std::string ToString(AdSourceType type)
{
    Reflect::Registry& registry = Reflect::Registry::Global();
    RegisterAdTypes(registry);
    return registry.EnumText(type);
}

void RegisterAdTypes(Reflect::Registry& registry)
{
    // Each enumeration is checked on its own: a registry that already holds one gains only the
    // other, and a repeated call adds nothing.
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
