#pragma once

#include "HalvornTools/debug/Performance/DebugPerformanceSettings.h"
#include "HalvornTools/debug/Performance/ShowFPS.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace HalvornTools::DebugTools {

// The budget's state text with the simulation's inputs.
class PerformanceBudgetDebugView : public Engine::Behaviour {
public:
    Engine::Ref<ShowFPS> fps;
    Engine::Ref<Engine::UI::Text> stateLabel;
    Engine::Ref<Engine::UI::InputField> objectNameInput;
    Engine::Ref<Engine::UI::InputField> objectSimulatedCountInput;
    Engine::Ref<Engine::UI::InputField> objectSimulatedDistanceInput;
    // The page's three buttons, wired when the view wakes.
    Engine::Ref<Engine::UI::Button> applyCountButton;
    Engine::Ref<Engine::UI::Button> simulateAllButton;
    Engine::Ref<Engine::UI::Button> applyDistanceButton;
    std::string sb;
    // The part of the text that changes only with the counts and the settings.
    std::string shownStateString;

    static DebugPerformanceSettings& settings() { return DebugPerformanceSettings::instance(); }

    void UpdateShownState();
    float GetFrameMS() const;
    // The live part: frame rate and CPU items.
    std::string BuildLiveText();

    void OnApplySimulatedCountPressed();
    void OnSimulateAllBudgetObjects();
    void OnApplySimulatedObjectsDist();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
