#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools {

// Shows the build text in a label each time it is enabled.
class BuildInfoView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> buildInfo;

    void OnEnable() override;
};

} // namespace HalvornTools
