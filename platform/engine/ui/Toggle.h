#pragma once

#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Selectable.h"

namespace Engine::UI {

class Graphic;

// An on/off switch: a click flips it; graphic (the checkmark) shows only while on. Every
// change of the value, by a click or by code, raises onValueChanged with the new value.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Ref<Graphic> graphic;
    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    void OnPointerClick(PointerEventData& eventData) override;
    void OnEnable() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool isOn_ = true;
};

} // namespace Engine::UI
