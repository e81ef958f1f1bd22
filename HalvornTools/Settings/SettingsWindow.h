#pragma once

#include "HalvornTools/interface/Window.h"

namespace HalvornTools {

class SettingsModuleSettings;

// The toolkit's settings window: the toggles of the sound, music, frame-rate and vibration
// switches, made from the template kept in SettingsModuleSettings.
class SettingsWindow : public UI::Window {
public:
    static SettingsModuleSettings& settings();
    // The settings window under the root (a subclass counts), else one made from the settings
    // template; shown, which hides the others. Throws std::logic_error when there is neither.
    static void Show();
};

} // namespace HalvornTools
