#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <cstdint>
#include <string>

namespace HalvornTools {

// Settings of the editor's art import; nothing in the game reads them. Not kept among the
// built-in resources, so instance() always holds the defaults.
class UpdateArtResourcesSettings : public SettingsScriptable<UpdateArtResourcesSettings> {
public:
    static constexpr const char* examplePath = "D:\\folder\\folder";

    std::string folder_in_assets = examplePath;
    std::string folder_external = examplePath;
    bool postProcessing = false;
    std::string folder_external_postprocessed = examplePath;
    bool clipAlpha = false;
    std::uint8_t clipAlphaThreshold = 10;

    // Both folders set to something other than the placeholder.
    bool setupDone() const;

    bool inResources() const override { return false; }
    bool inRepository() const override { return false; }

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
