#pragma once

#include "HalvornTools/Settings/ToggleView.h"

namespace HalvornTools::Audio {

// Sound and music together: shows the sound switch, a press sets both to the new value.
class AudioSettingsView : public HalvornTools::ToggleView {
public:
    bool value() const override;
    void SetValue(bool value) override;
};

} // namespace HalvornTools::Audio
