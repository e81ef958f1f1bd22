#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "HalvornTools/services/Ads/AdType.h"

#include <string>

namespace HalvornTools::Ads {

// The ad module's settings: which source serves ads in each build mode, and the scene
// component that adapts the ad SDK.
class AdsSettings : public SettingsScriptable<AdsSettings> {
public:
    // The mock ads report that no ad is available.
    bool mockedAdsSimulateNoAds = false;
    // Full type name of the scene component that implements IAdsSource over the ad SDK.
    std::string selectedManagerFullName;
    AdSourceType typeInEditor = AdSourceType::mocked;
    AdSourceType typeInDevelopBuild = AdSourceType::mocked;
    AdSourceType typeInTestBuild = AdSourceType::omitShowingAndSuccess;
    AdSourceType typeInReleaseBuild = AdSourceType::real;
    // Kept with the settings; nothing reads it at run time.
    bool omitAdsConfirmed = false;

    // The field of the current build mode (Test, Release, else Develop).
    AdSourceType typeInBuild() const;
    void SetTypeInBuild(AdSourceType type);

    static void RegisterType(Reflect::Registry& registry);

private:
    AdSourceType& FieldOfBuild();
};

} // namespace HalvornTools::Ads
