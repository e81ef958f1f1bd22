#pragma once

namespace Roadix {

// The game's settings window: the sound-and-music and the vibration switches on a card with
// a close cross, kept as the toolkit's settings window template, so that the main menu offers
// and opens it.
class GameSettingsWindow {
public:
    static constexpr const char* kTemplateName = "SettingsWindow";

    // Makes this the settings template unless one is set already.
    static void Install();
};

} // namespace Roadix
