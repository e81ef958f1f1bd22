#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

#include <cstdint>
#include <string>

namespace HalvornTools::DebugTools {

// Shows a whole-number setting as "<shown name> = <value>" and sets it from the input when the
// button is pressed: text that is not a whole number is ignored, a change is logged as
// "change <logged name> from <old> to <new>". Derived views name the setting and reach it.
class DebugNumberSetterView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> curr;
    Engine::Ref<Engine::UI::InputField> input;
    Engine::Ref<Engine::UI::Button> set;

    void Show();
    void OnSetPressed();

    void Awake() override;
    void OnEnable() override { Show(); }

protected:
    DebugNumberSetterView() = default;
    DebugNumberSetterView(const DebugNumberSetterView&) = default;

    virtual std::string shownName() const = 0;
    virtual std::string loggedName() const = 0;
    virtual std::int32_t value() const = 0;
    virtual void SetValue(std::int32_t value) = 0;

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
