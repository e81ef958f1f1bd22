#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <string>

namespace HalvornTools::Share {

// Settings of sharing.
class ShareSettings : public SettingsScriptable<ShareSettings> {
public:
    static constexpr const char* kStoreAddress = "https://play.google.com";

    // Kept with the settings; nothing reads it.
    std::string gameNameIOS;

    // This app's page on the store's web site: <store>/store/apps/details?id=<identifier>.
    static std::string gameLink();

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::Share
