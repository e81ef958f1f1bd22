#pragma once

#include "HalvornTools/debug/SceneBrowser/DebugDisablerToggleView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/LayoutGroup.h"

#include <vector>

namespace HalvornTools::DebugTools {

// The list of named toggles, one row per registered name.
class DebugObjectsDisabling : public Engine::Behaviour {
public:
    Engine::Ref<DebugDisablerToggleView> toggleTemplate;
    Engine::Ref<Engine::UI::HorizontalOrVerticalLayoutGroup> layout;
    std::vector<Engine::Ref<DebugDisablerToggleView>> shown;

    void Update() override;
};

} // namespace HalvornTools::DebugTools
