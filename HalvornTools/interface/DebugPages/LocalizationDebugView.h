#pragma once

#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"

namespace HalvornTools::UI {

// The localization module's debug page: its template's content under its header.
class LocalizationDebugView : public DebugTools::HLVModuleDebugPanel {
public:
    std::string module() const override { return "LOCALIZATION"; }
    std::string tab() const override { return CommonTab; }
};

} // namespace HalvornTools::UI
