#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Dropdown.h"

namespace HalvornTools::DebugTools {

// Picks the vSync count: option i stands for count i.
class VSyncView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Dropdown> view;

    void OnChanged(int count);

    void Awake() override;

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
