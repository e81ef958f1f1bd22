#pragma once

namespace HalvornTools::UI {

// Templates of the interface layer's debug pages, named after their classes:
// "WindowsDebugView", "TouchesDebugView", "LocalizationDebugView".
class InterfaceDebugPages {
public:
    // Idempotent.
    static void RegisterTemplates();
};

} // namespace HalvornTools::UI
