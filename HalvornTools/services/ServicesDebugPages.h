#pragma once

namespace HalvornTools::Services {

// Templates of the services' debug pages, named after their classes ("ShareDebugView"), for
// the debug panel's page list.
class ServicesDebugPages {
public:
    // Idempotent.
    static void RegisterTemplates();
};

} // namespace HalvornTools::Services
