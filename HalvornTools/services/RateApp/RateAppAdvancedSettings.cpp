/*
 * Gives each window's settings its built-in template on construction, and registers the prompt's
 * timing fields with the reflection registry. A game can replace a template by assigning
 * windowTemplate afterwards.
 */
#include "HalvornTools/services/RateApp/RateAppAdvancedSettings.h"

#include "HalvornTools/services/RateApp/DoYouLikeOurGameWindow.h"
#include "HalvornTools/services/RateApp/MessageToDevelopersWindow.h"

namespace HalvornTools::RateApp {

// Defined here because the settings header only forward-declares the window classes, while this
// call needs the full type.
DoYouLikeOurGameSettings::DoYouLikeOurGameSettings() { windowTemplate = DoYouLikeOurGameWindow::BuiltInTemplate(); }

MessageToDevelopersSettings::MessageToDevelopersSettings()
{
    windowTemplate = MessageToDevelopersWindow::BuiltInTemplate();
}

void RateAppAdvancedSettings::RegisterType(Reflect::Registry& registry)
{
    // The window templates are code; the resource tunes the timing only.
    registry.Class<RateAppAdvancedSettings>("HalvornTools.RateApp.RateAppAdvancedSettings")
        .Field("startDelay", &RateAppAdvancedSettings::startDelay)
        .Field("nextDelay", &RateAppAdvancedSettings::nextDelay)
        .Field("attempts", &RateAppAdvancedSettings::attempts);
}

} // namespace HalvornTools::RateApp
