#pragma once

#include "HalvornTools/Settings/ToggleView.h"

namespace HalvornTools {

// The stored vibration switch (off wherever nothing can vibrate).
class HapticSettingsView : public HalvornTools::ToggleView {
public:
    bool value() const override;
    void SetValue(bool value) override;
};

} // namespace HalvornTools
