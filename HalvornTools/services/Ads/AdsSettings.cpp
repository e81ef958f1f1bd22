/*
 * Maps the current build mode to the field holding its ad source type, for reading and writing
 * alike, and describes the settings to the reflection registry.
 */
#include "HalvornTools/services/Ads/AdsSettings.h"

#include "HalvornTools/Build/BuildModeSettings.h"

namespace HalvornTools::Ads {

AdSourceType& AdsSettings::FieldOfBuild()
{
    switch (BuildModeSettings::mode()) {
    case BuildModeType::Test: return typeInTestBuild;
    case BuildModeType::Release: return typeInReleaseBuild;
    default: return typeInDevelopBuild;
    }
}

// The cast lets the getter share the one mode switch; the field is only copied out, never changed.
AdSourceType AdsSettings::typeInBuild() const { return const_cast<AdsSettings*>(this)->FieldOfBuild(); }

void AdsSettings::SetTypeInBuild(AdSourceType type) { FieldOfBuild() = type; }

void AdsSettings::RegisterType(Reflect::Registry& registry)
{
    using S = AdsSettings;
    // Runs before the early return, so the enumerations used by the fields are described even when
    // the class already is.
    RegisterAdTypes(registry);
    if (registry.Find<S>()) return;
    registry.Class<S>("HalvornTools.Ads.AdsSettings")
        .Field("mockedAdsSimulateNoAds", &S::mockedAdsSimulateNoAds)
        .Field("selectedManagerFullName", &S::selectedManagerFullName)
        .Field("typeInEditor", &S::typeInEditor)
        .Field("typeInDevelopBuild", &S::typeInDevelopBuild)
        .Field("typeInTestBuild", &S::typeInTestBuild)
        .Field("typeInReleaseBuild", &S::typeInReleaseBuild)
        .Field("omitAdsConfirmed", &S::omitAdsConfirmed);
}

} // namespace HalvornTools::Ads
