#pragma once

#include "HalvornTools/interface/DebugPages/DebugPanelItemView.h"

namespace HalvornTools::DebugTools {

// Base of a toolkit module's debug page, placed by (tab, module) and shown before the game's
// own pages.
class HLVModuleDebugPanel : public DebugPanelItemView {
public:
    static constexpr const char* CommonTab = "common";

    // The module's define name in capitals ("DEBUG_CONFIG").
    virtual std::string module() const = 0;
    virtual std::string tab() const = 0;

    DebugPanelPlace whereToShow() const override { return {tab(), module()}; }
    float sortPriority() const override { return -1; }
    bool showInDebugPanel() const override;

protected:
    HLVModuleDebugPanel() = default;
    HLVModuleDebugPanel(const HLVModuleDebugPanel& other) = default;
};

// Base of an entity-framework module's debug page: between the toolkit's and the game's.
class ECSModuleDebugPanel : public HLVModuleDebugPanel {
public:
    float sortPriority() const override { return -0.5f; }

protected:
    ECSModuleDebugPanel() = default;
    ECSModuleDebugPanel(const ECSModuleDebugPanel& other) = default;
};

} // namespace HalvornTools::DebugTools
