#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Button.h"

#include <string>
#include <vector>

namespace HalvornTools::DebugTools {

// Switches off every game script of the loaded scenes, leaving the debug panel, the event
// systems and the scripts of the engine, the entity package and the debug tools running, and
// switches back on exactly the scripts it switched off.
class DebugScriptsPerformance : public Engine::Behaviour {
public:
    // Scripts whose class name starts with one of these are never switched off.
    static const std::vector<std::string>& protectedPrefixes();

    Engine::Ref<Engine::UI::Button> enableButton;
    Engine::Ref<Engine::UI::Button> disableButton;
    // The scripts this switch turned off (not those that were off already).
    std::vector<Engine::Ref<Engine::Behaviour>> disabled;

    bool scriptsEnabled() const { return disabled.empty(); }

    void UpdateButtonsView();
    void DisableAllScripts();
    // Scripts destroyed meanwhile are passed over.
    void EnableAllScripts();

    void Awake() override;

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
