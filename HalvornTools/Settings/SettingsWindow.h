#pragma once

#include "HalvornTools/interface/Window.h"
#include "platform/engine/Template.h"

namespace HalvornTools {

class SettingsModuleSettings;

// The toolkit's settings window: the toggles of the sound, music, frame-rate and vibration
// switches, made from the template kept in SettingsModuleSettings.
class SettingsWindow : public UI::Window {
public:
    static constexpr const char* kBuiltInTemplate = "SettingsWindow";

    static SettingsModuleSettings& settings();
    // The settings window under the root (a subclass counts), else one made from the settings
    // template; shown, which hides the others. Throws std::logic_error when there is neither.
    static void Show();

    // The toolkit's own look, from generated art: a card headed "Settings" with a row per
    // switch ("Sound and music", "Sound", "Music", "60 FPS", "Vibration"), each showing "ON" or
    // "OFF", a close cross and the build text. A press clicks, refreshes every row (two of
    // them may share a switch) and writes the preferences to disk at once. The settings object
    // starts without it; a game puts it there.
    static Engine::Template BuiltInTemplate();
};

} // namespace HalvornTools
