/*
 * Supplies the names and accessors that the base view's Show and OnSetPressed call; label and log
 * use the same word here.
 */
#pragma once

#include "HalvornTools/debug/Tweaks/DebugNumberSetterView.h"

namespace HalvornTools::DebugTools {

// Shows and sets the frame sleep.
class DebugSleepsView : public DebugNumberSetterView {
protected:
    std::string shownName() const override { return "sleep"; }
    std::string loggedName() const override { return "sleep"; }
    std::int32_t value() const override;
    void SetValue(std::int32_t value) override;
};

} // namespace HalvornTools::DebugTools
