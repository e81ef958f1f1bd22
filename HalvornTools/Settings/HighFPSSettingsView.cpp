#include "HalvornTools/Settings/HighFPSSettingsView.h"

#include "platform/engine/sdl/Screen.h"

namespace HalvornTools::Audio {

bool HighFPSSettingsView::value() const { return Engine::Screen::targetFrameRate() == HighFPS; }

void HighFPSSettingsView::SetValue(bool value) { Engine::Screen::SetTargetFrameRate(value ? HighFPS : LowFPS); }

} // namespace HalvornTools::Audio
