/*
 * Describes the art import's settings and tells whether its two main folders have been chosen.
 */
#include "HalvornTools/SettingsObjects/UpdateArtResourcesSettings.h"

namespace HalvornTools {

bool UpdateArtResourcesSettings::setupDone() const
{
    // Empty text and the placeholder both count as not set, so a fresh object answers false.
    auto set = [](const std::string& folder) { return !folder.empty() && folder != examplePath; };
    return set(folder_in_assets) && set(folder_external);
}

void UpdateArtResourcesSettings::RegisterType(Reflect::Registry& registry)
{
    using S = UpdateArtResourcesSettings;
    // inResources() is false, so loading never fills these fields; the registration is still
    // needed because AssetName() takes the class's name from it.
    registry.Class<S>("HalvornTools.UpdateArtResourcesSettings")
        .Field("folder_in_assets", &S::folder_in_assets)
        .Field("folder_external", &S::folder_external)
        .Field("postProcessing", &S::postProcessing)
        .Field("folder_external_postprocessed", &S::folder_external_postprocessed)
        .Field("clipAlpha", &S::clipAlpha)
        .Field("clipAlphaThreshold", &S::clipAlphaThreshold);
}

} // namespace HalvornTools
