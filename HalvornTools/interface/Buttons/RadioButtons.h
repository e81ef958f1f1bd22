#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <vector>

namespace Engine::UI {
class Toggle;
}

namespace HalvornTools::UI {

// Makes its toggles mutually exclusive, with -1 for none selected: the player switching a
// toggle on selects it, switching the selected one off selects none. Only the player's changes
// raise onToggleIndChanged; setting onToggleInd in code does not.
class RadioButtons : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::UI::Toggle>> toggles;
    // Selected when the group initialises; -1 for none.
    int startInd = -1;
    bool programChange = false;
    bool inited = false;
    bool initing = false;
    Engine::Event<int> onToggleIndChanged;

    // The stored index; 0 until the group has initialised (not startInd).
    int onToggleInd() const { return _onToggleInd; }
    // Initialises first when needed; then switches on exactly toggle value (none for -1).
    void SetOnToggleInd(int value);

    RadioButtons() = default;
    // A copy starts uninitialised, so it follows its own toggles once created.
    RadioButtons(const RadioButtons& other);

    void Awake() override;

private:
    // Runs once: selects startInd, then follows the toggles.
    void Init();
    void OnToggleChanged(int index, bool isOn);

    int _onToggleInd = 0;
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::UI
