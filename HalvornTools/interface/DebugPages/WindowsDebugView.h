#pragma once

#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class Button;
}

namespace HalvornTools::UI {

// The window root's debug page: a button that hides every shown window.
class WindowsDebugView : public DebugTools::ECSModuleDebugPanel {
public:
    Engine::Ref<Engine::UI::Button> closeWindows;

    std::string module() const override { return "WINDOWS"; }
    std::string tab() const override { return CommonTab; }
    void AwakePlaying() override;

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::UI
