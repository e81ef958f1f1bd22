/*
 * Forwards to the static sleep length in both directions, so the view holds no copy that could go
 * stale.
 */
#include "HalvornTools/debug/Tweaks/DebugSleepsView.h"

#include "HalvornTools/debug/Tweaks/DebugSleeps.h"

namespace HalvornTools::DebugTools {

std::int32_t DebugSleepsView::value() const { return DebugSleeps::sleepMS(); }

void DebugSleepsView::SetValue(std::int32_t value) { DebugSleeps::SetSleepMS(value); }

} // namespace HalvornTools::DebugTools
