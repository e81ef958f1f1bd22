#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::DebugTools {

// Shows a module name above its item in a tab of several items.
class DebugPanelItemHeader : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> header;
};

} // namespace HalvornTools::DebugTools
