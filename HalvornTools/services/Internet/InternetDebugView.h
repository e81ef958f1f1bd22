#pragma once

#include "HalvornTools/interface/DebugPages/DebugPanelItemView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <string>

namespace Engine::UI {
class InputField;
}

namespace HalvornTools::Internet {

// The debug-panel item that edits the simulated network delay of this run.
class InternetDebugView : public DebugTools::DebugPanelItemView {
public:
    static constexpr const char* kTemplateName = "InternetDebugView";

    Engine::Ref<Engine::UI::InputField> input;

    DebugTools::DebugPanelPlace whereToShow() const override { return {"common", "internet"}; }
    // Shows the current delay and listens to the input.
    void OnEnablePlaying() override;
    // A text that reads as a finite number becomes the delay (in memory, for this run); any
    // other text leaves it as it is.
    void OnChanged();

    // Registers the page's template (idempotent).
    static void RegisterTemplate();

private:
    Engine::Subscription changed_;
};

} // namespace HalvornTools::Internet
