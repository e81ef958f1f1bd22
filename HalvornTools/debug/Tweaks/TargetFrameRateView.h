#pragma once

#include "HalvornTools/debug/Tweaks/DebugNumberSetterView.h"

namespace HalvornTools::DebugTools {

// Shows and sets the frame rate the frame loop aims at.
class TargetFrameRateView : public DebugNumberSetterView {
protected:
    std::string shownName() const override { return "TgtFrameRate"; }
    std::string loggedName() const override { return "targetFrameRate"; }
    std::int32_t value() const override;
    void SetValue(std::int32_t value) override;
};

} // namespace HalvornTools::DebugTools
