/*
 * Switches the game clock's loop between automatic and manual running through two buttons, of
 * which only the one for the opposite state is shown. The buttons follow the last request made
 * here, not the clock's own state.
 */
#include "HalvornTools/debug/Performance/DebugControllersPerformance.h"

#include "HalvornTools/Time/GameClock.h"
#include "platform/engine/GameObject.h"

namespace HalvornTools::DebugTools {

void DebugControllersPerformance::Awake()
{
    // Assumes the loop runs at start, without asking the clock.
    ShowEnabled(true);
    Engine::Ref<DebugControllersPerformance> self(this);
    if (auto* button = enableButton.Get())
        subscriptions_ += button->onClick.Subscribe([self] {
            if (auto* view = self.Get()) view->SetControllersEnabled(true);
        });
    if (auto* button = disableButton.Get())
        subscriptions_ += button->onClick.Subscribe([self] {
            if (auto* view = self.Get()) view->SetControllersEnabled(false);
        });
}

void DebugControllersPerformance::SetControllersEnabled(bool enabled)
{
    GameClock* gameRoot = root();
    // Returning before ShowEnabled keeps the buttons as they were when nothing was switched.
    if (!gameRoot) return;
    gameRoot->SetLoopRunningType(enabled ? ECSGame::GameRunningType::Auto : ECSGame::GameRunningType::Manual);
    ShowEnabled(enabled);
}

void DebugControllersPerformance::ShowEnabled(bool enabled)
{
    if (auto* button = enableButton.Get()) button->gameObject()->SetActive(!enabled);
    if (auto* button = disableButton.Get()) button->gameObject()->SetActive(enabled);
}

} // namespace HalvornTools::DebugTools
