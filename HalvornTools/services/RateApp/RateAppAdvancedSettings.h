#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "HalvornTools/services/RateApp/RateAppWindowPrefabSettings.h"

namespace HalvornTools::RateApp {

// Settings of the staged rate prompt: its two windows (built-in templates unless a game sets
// its own), the delay before the first prompt and between prompts (seconds of play) and how
// many prompts at most.
class RateAppAdvancedSettings : public SettingsScriptable<RateAppAdvancedSettings> {
public:
    DoYouLikeOurGameSettings doYouLikeWindow;
    MessageToDevelopersSettings messageToDevelopersWindow;
    float startDelay = 300;
    float nextDelay = 86400;
    int attempts = 3;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::RateApp
