#pragma once

#include "HalvornTools/interface/DebugPages/DebugPanelItemView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine::UI {
class Toggle;
}

namespace Roadix {

// The game's own page of the debug panel: a toggle between 60 and 30 frames per second. The
// toggle shows what its template says (on) until changed; it never reads the rate back.
class CarsDebugPanel : public HalvornTools::DebugTools::DebugPanelItemView {
public:
    static constexpr const char* kTemplateName = "CarsDebugPanel";

    Engine::Ref<Engine::UI::Toggle> is60FPStoggle;

    HalvornTools::DebugTools::DebugPanelPlace whereToShow() const override { return {"custom", "custom"}; }
    void AwakePlaying() override;
    static void SetTargetFPS(bool is60fps);

    // Registers the page's template under kTemplateName. Idempotent.
    static void RegisterTemplate();

    CarsDebugPanel() = default;
    CarsDebugPanel(const CarsDebugPanel& other) : DebugPanelItemView(other) {}

private:
    Engine::Subscription toggled_;
};

} // namespace Roadix
