#pragma once

#include "HalvornTools/interface/DebugPages/DebugPanelItemView.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/sdl/QualitySettings.h"

namespace Engine::UI {
class Toggle;
}

namespace Roadix {

class OptimizationSettings;

// The arena's profiling page: switches that turn parts of the arena off, or to cheaper modes,
// while the game runs, so their cost can be measured. Nothing it sets is saved.
class OptimizationDebug : public HalvornTools::DebugTools::DebugPanelItemView {
public:
    static constexpr const char* kTemplateName = "OptimizationDebug";

    Engine::Ref<Engine::UI::Toggle> showFpsToggle;
    Engine::Ref<Engine::UI::Toggle> stopAllMotionsToggle;
    Engine::Ref<Engine::UI::Toggle> dontDrawBodyToggle;
    Engine::Ref<Engine::UI::Toggle> disableBonusManagerToggle;
    Engine::Ref<Engine::UI::Toggle> disableCollisionEngineToggle;
    Engine::Ref<Engine::UI::Toggle> lowGraphicsMode;
    Engine::Ref<Engine::UI::Toggle> shadowsOff;
    // The cars' move speed while all motion is stopped.
    float tempSpeed = 0;
    // The shadow quality while shadows are switched off (off until they first are).
    Engine::ShadowQuality shadowQualityTemp = Engine::ShadowQuality::Disable;

    HalvornTools::DebugTools::DebugPanelPlace whereToShow() const override { return {"Optimization", "Optimization"}; }

    void AwakePlaying() override;
    // Shows the switches as they stand (they may have been set elsewhere meanwhile).
    void OnEnablePlaying() override;

    void ShowFpsToggleValueChanged(bool value);
    void StopAllMotionsToggleValueChanged(bool value);
    void DontDrawBodyToggleValueChanged(bool value);
    void DisableBonusManagerToggleValueChanged(bool value);
    void DisableCollisionEngineToggleValueChanged(bool value);
    void LowGraphicsModeValueChanged(bool value);
    void ShadowsOffValueChanged(bool value);

    // The page's template (registered once), for the debug panel's item list.
    static void RegisterTemplate();

private:
    static OptimizationSettings* Optimization();

    Engine::Subscriptions toggleEvents_;
};

} // namespace Roadix
