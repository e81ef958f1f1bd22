#pragma once

#include "HalvornTools/interface/DebugPages/DebugPanelItemView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include <vector>

namespace Engine::UI {
class Button;
}

namespace HalvornTools::UI {
class TabView;
}

namespace HalvornTools::DebugTools {

// A composition aid for laying out a debug menu by hand in the editor: which of the standard
// pages to include and where the tabs go. It does nothing while the game runs.
class DebugMenuEditor : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> tabs;
    Engine::Ref<Engine::UI::Button> tabButtonTemplate;
    Engine::Ref<HalvornTools::UI::TabView> tabView;
    Engine::Ref<Engine::Transform> tabsParent;

    Engine::Ref<DebugPanelItemView> logsTemplate;
    bool includeLogs = true;
    Engine::Ref<DebugPanelItemView> adsTemplate;
    bool includeAds = true;
    Engine::Ref<DebugPanelItemView> configTemplate;
    bool includeConfig = true;
    Engine::Ref<DebugPanelItemView> performanceTemplate;
    bool includePerformance = true;
    Engine::Ref<DebugPanelItemView> ecsCommonTemplate;
    bool includeEcsCommon = true;
    Engine::Ref<DebugPanelItemView> chromaKeyTemplate;
    bool includeChromaKey = true;
};

} // namespace HalvornTools::DebugTools
