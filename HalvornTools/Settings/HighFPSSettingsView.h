#pragma once

#include "HalvornTools/Settings/ToggleView.h"

namespace HalvornTools::Audio {

// The frame-rate choice: on while the target frame rate is exactly HighFPS. Not stored; it lasts
// until the target frame rate is set again.
class HighFPSSettingsView : public HalvornTools::ToggleView {
public:
    static constexpr int HighFPS = 60;
    static constexpr int LowFPS = 30;

    bool value() const override;
    void SetValue(bool value) override;
};

} // namespace HalvornTools::Audio
