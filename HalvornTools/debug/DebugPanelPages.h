#pragma once

namespace HalvornTools::DebugTools {

// Templates of the toolkit's own debug pages, registered under their class names so that the
// panel's settings can list them: "ConfigDebugView", "WindowsDebugView", "TouchesDebugView",
// "LocalizationDebugView", and those of the services (ServicesDebugPages).
class DebugPanelPages {
public:
    // Idempotent.
    static void RegisterTemplates();
};

} // namespace HalvornTools::DebugTools
