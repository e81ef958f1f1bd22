/*
 * Binds a ToggleView to SoundManager: reads and writes pass straight through, and the view keeps
 * no copy.
 */
#include "HalvornTools/Settings/SoundSettingsView.h"

#include "HalvornTools/interface/Audio/SoundManager.h"

namespace HalvornTools::Audio {

bool SoundSettingsView::value() const { return SoundManager::on(); }

void SoundSettingsView::SetValue(bool value) { SoundManager::SetOn(value); }

} // namespace HalvornTools::Audio
