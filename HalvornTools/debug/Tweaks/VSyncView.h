#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EventToken.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Dropdown.h"

namespace HalvornTools::DebugTools {

// Picks the vSync count: option i stands for count i.
class VSyncView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Dropdown> view;

    void OnChanged(int count);

    void Awake() override;
    void OnDestroy() override;

private:
    Engine::EventToken listener_;
};

} // namespace HalvornTools::DebugTools
