#pragma once

#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <string>

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace HalvornTools::RateApp {

// The staged rate prompt's page: the attempts left and the time to the next prompt, and a
// button that ends the delay at once.
class RateAppAdvancedDebugView : public DebugTools::ECSModuleDebugPanel {
public:
    static constexpr const char* kTemplateName = "RateAppAdvancedDebugView";

    Engine::Ref<Engine::UI::Button> timeoutButton;
    Engine::Ref<Engine::UI::Text> label;

    std::string tab() const override { return "ECS"; }
    std::string module() const override { return "RATE_APP_ADVANCED"; }
    void AwakePlaying() override;
    void UpdatePlaying() override;

    // Registers the page's template under kTemplateName. Idempotent.
    static void RegisterTemplate();

    RateAppAdvancedDebugView() = default;
    RateAppAdvancedDebugView(const RateAppAdvancedDebugView& other) : ECSModuleDebugPanel(other) {}

private:
    Engine::Subscription timeout_;
};

} // namespace HalvornTools::RateApp
