/*
 * Links a callback to a toggle, delivering the initial state before subscribing, so a change the
 * callback makes during that first call does not call it again.
 */
#include "HalvornTools/debug/ToggleBind.h"

namespace HalvornTools::DebugTools {

ToggleBind::ToggleBind(Engine::UI::Toggle* toggleControl, std::function<void(bool)> callback)
    : toggle(toggleControl), action(std::move(callback))
{
    if (!toggleControl) throw Engine::MissingReferenceError("ToggleBind: the toggle is missing");
    if (action) action(toggleControl->isOn());
    // The handler owns a copy of the callback, so replacing action later does not affect it.
    subscription = toggleControl->onValueChanged.Subscribe([callback = action](bool value) {
        if (callback) callback(value);
    });
}

bool ToggleBind::isOn() const
{
    Engine::UI::Toggle* alive = toggle.Get();
    return alive && alive->isOn();
}

} // namespace HalvornTools::DebugTools
