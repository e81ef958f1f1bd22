#include "HalvornTools/Settings/AudioSettingsView.h"

#include "HalvornTools/interface/Audio/MusicManager.h"
#include "HalvornTools/interface/Audio/SoundManager.h"

namespace HalvornTools::Audio {

bool AudioSettingsView::value() const { return SoundManager::on(); }

void AudioSettingsView::SetValue(bool value)
{
    SoundManager::SetOn(value);
    MusicManager::SetOn(value);
}

} // namespace HalvornTools::Audio
