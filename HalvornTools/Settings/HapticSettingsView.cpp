#include "HalvornTools/Settings/HapticSettingsView.h"

#include "HalvornTools/Haptic/Haptic.h"

namespace HalvornTools {

bool HapticSettingsView::value() const { return Haptic::on(); }

void HapticSettingsView::SetValue(bool value) { Haptic::SetOn(value); }

} // namespace HalvornTools
