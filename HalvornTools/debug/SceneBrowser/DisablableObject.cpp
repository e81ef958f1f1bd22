/*
 * Ties registration to the object's lifetime: it enters on waking and leaves on destruction.
 * Switching it off does not unregister it, so its toggle can switch it on again.
 */
#include "HalvornTools/debug/SceneBrowser/DisablableObject.h"

#include "HalvornTools/debug/SceneBrowser/DebugDisablerToggleView.h"

namespace HalvornTools::DebugTools {

std::string DisablableObject::disablingName() const { return nameOverride.empty() ? gameObject()->name() : nameOverride; }

void DisablableObject::Awake() { DebugDisablerToggleView::Add(*this); }

void DisablableObject::OnDestroy() { DebugDisablerToggleView::Remove(*this); }

} // namespace HalvornTools::DebugTools
