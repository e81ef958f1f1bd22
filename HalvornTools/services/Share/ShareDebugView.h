#pragma once

#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class Button;
class InputField;
}

namespace HalvornTools::Share {

// The share module's debug page: shares the typed text under the typed title and logs the
// result.
class ShareDebugView : public DebugTools::HLVModuleDebugPanel {
public:
    static constexpr const char* kTemplateName = "ShareDebugView";

    Engine::Ref<Engine::UI::InputField> sharedTextInput;
    Engine::Ref<Engine::UI::InputField> sharedTitleInput;
    Engine::Ref<Engine::UI::Button> shareButton;

    std::string module() const override { return "SHARE"; }
    std::string tab() const override { return CommonTab; }
    void AwakePlaying() override;

    // Registers the page's template under kTemplateName; idempotent.
    static void RegisterTemplate();

private:
    Engine::Subscription share_;
};

} // namespace HalvornTools::Share
