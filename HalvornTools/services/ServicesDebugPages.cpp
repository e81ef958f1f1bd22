/*
 * Passes registration on to ShareDebugView, which skips a name that is already registered.
 */
#include "HalvornTools/services/ServicesDebugPages.h"

#include "HalvornTools/services/Share/ShareDebugView.h"

namespace HalvornTools::Services {

void ServicesDebugPages::RegisterTemplates() { Share::ShareDebugView::RegisterTemplate(); }

} // namespace HalvornTools::Services
