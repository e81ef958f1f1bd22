#pragma once

#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Toggle;
}

namespace HalvornTools::UI {

// The touch module's debug page. The on-screen touch cursors are data only in this build, so
// the toggle has nothing to switch yet.
class TouchesDebugView : public DebugTools::HLVModuleDebugPanel {
public:
    Engine::Ref<Engine::UI::Toggle> debugCursorToggle;

    std::string module() const override { return "TOUCHES"; }
    std::string tab() const override { return CommonTab; }
};

} // namespace HalvornTools::UI
