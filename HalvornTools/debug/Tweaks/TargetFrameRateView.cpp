/*
 * Reads and writes the rate directly through Screen, so the label shows the engine's value, not a
 * copy.
 */
#include "HalvornTools/debug/Tweaks/TargetFrameRateView.h"

#include "platform/engine/sdl/Screen.h"

namespace HalvornTools::DebugTools {

std::int32_t TargetFrameRateView::value() const { return Engine::Screen::targetFrameRate(); }

void TargetFrameRateView::SetValue(std::int32_t value) { Engine::Screen::SetTargetFrameRate(value); }

} // namespace HalvornTools::DebugTools
