#include "HalvornTools/Settings/MusicSettingsView.h"

#include "HalvornTools/interface/Audio/MusicManager.h"

namespace HalvornTools::Audio {

bool MusicSettingsView::value() const { return MusicManager::on(); }

void MusicSettingsView::SetValue(bool value) { MusicManager::SetOn(value); }

} // namespace HalvornTools::Audio
