#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::DebugTools {

// Shows and sets the frame rate the frame loop aims at.
class TargetFrameRateView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> curr;
    Engine::Ref<Engine::UI::InputField> input;
    Engine::Ref<Engine::UI::Button> set;

    void Show();
    void OnSetPressed();

    void Awake() override;
    void OnEnable() override { Show(); }

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
