#pragma once

#include "HalvornTools/debug/Performance/PerformanceBudgetManager.h"
#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"

namespace HalvornTools::DebugTools {

// The Performance page; what it holds comes from its template.
class PerformanceDebugView : public HLVModuleDebugPanel {
public:
    bool wholeTab() const override { return true; }
    // The budget measures from the panel's creation on.
    void OnDebugPanelAwake() override { PerformanceBudgetManager::EnsureExists(); }
    std::string module() const override { return "DEBUG_PERFORMANCE"; }
    std::string tab() const override { return "Performance"; }

    PerformanceDebugView() = default;
    PerformanceDebugView(const PerformanceDebugView& other) = default;
};

} // namespace HalvornTools::DebugTools
