/*
 * Keeps one selected index and pushes it to the toggles. Toggle events come back through
 * OnToggleChanged, which ignores those caused by the push and turns the player's into a new index.
 * Setting the index and initialising call each other, and the inited and initing flags keep that
 * in order.
 */
#include "HalvornTools/interface/Buttons/RadioButtons.h"

#include "platform/engine/ui/Toggle.h"

namespace HalvornTools::UI {

RadioButtons::RadioButtons(const RadioButtons& other)
    : Behaviour(other), toggles(other.toggles), startInd(other.startInd), _onToggleInd(other._onToggleInd)
{
}

void RadioButtons::Awake() { Init(); }

void RadioButtons::Init()
{
    if (inited) return;
    // Set before SetOnToggleInd, which calls Init again and would otherwise recurse without end.
    inited = true;
    initing = true;
    SetOnToggleInd(startInd);
    Engine::Ref<RadioButtons> self(this);
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i) {
        Engine::UI::Toggle* toggle = toggles[i].Get();
        if (!toggle) continue;
        // The handler keeps the toggle's position, so the list must not be reordered afterwards.
        subscriptions_ += toggle->onValueChanged.Subscribe([self, i](bool isOn) {
            if (self) self->OnToggleChanged(i, isOn);
        });
    }
    initing = false;
}

void RadioButtons::SetOnToggleInd(int value)
{
    Init();
    // With startInd 0 the stored index already equals value; only initing lets that first pass
    // reach the toggles.
    if (value == _onToggleInd && !initing) return;
    programChange = true;
    _onToggleInd = value;
    for (int i = 0; i < static_cast<int>(toggles.size()); ++i)
        if (Engine::UI::Toggle* toggle = toggles[i].Get()) toggle->SetIsOn(i == value);
    programChange = false;
}

void RadioButtons::OnToggleChanged(int index, bool isOn)
{
    if (programChange) return;
    int selected = _onToggleInd;
    // With 2 selected: 2 going off gives -1, 0 going on gives 0, and 0 going off changes nothing.
    if (index == _onToggleInd) {
        if (!isOn) selected = -1;
    } else if (isOn) {
        selected = index;
    }
    if (selected == _onToggleInd) return;
    // Stored before the event is raised, so listeners already read the new index.
    SetOnToggleInd(selected);
    onToggleIndChanged.Invoke(selected);
}

} // namespace HalvornTools::UI
