#pragma once

#include "HalvornTools/debug/Performance/PerformanceBudgetManager.h"
#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"

namespace HalvornTools::DebugTools {

// The frame-rate item of the shared "common" tab.
class TargetFrameRateDebugView : public HLVModuleDebugPanel {
public:
    // Its frame-rate readings need the budget's measurements running.
    void OnDebugPanelAwake() override { PerformanceBudgetManager::EnsureExists(); }
    std::string module() const override { return "EDITOR_TOOLS"; }
    std::string tab() const override { return CommonTab; }

    TargetFrameRateDebugView() = default;
    TargetFrameRateDebugView(const TargetFrameRateDebugView& other) = default;
};

} // namespace HalvornTools::DebugTools
