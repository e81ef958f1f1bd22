#pragma once

#include "HalvornTools/Settings/ToggleView.h"

namespace HalvornTools::Audio {

// The stored sound switch.
class SoundSettingsView : public HalvornTools::ToggleView {
public:
    bool value() const override;
    void SetValue(bool value) override;
};

} // namespace HalvornTools::Audio
