#pragma once

#include "HalvornTools/debug/DebugPanelConfigEditor.h"
#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"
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

// The Config page: one sub-tab per registered balance-settings object, ordered by object
// name, each with the object's editor rows. Built when the page is created; objects
// registered later get a sub-tab when the page is built again.
class ConfigDebugView : public HLVModuleDebugPanel {
public:
    // The last created Config page.
    static const Engine::Ref<ConfigDebugView>& instance() { return instance_; }

    Engine::Ref<Engine::UI::Button> tabButtonTemplate;
    Engine::Ref<ConfigEditorFromComponent> tabTemplate;
    Engine::Ref<HalvornTools::UI::TabView> tabsView;
    Engine::Ref<Engine::Transform> tabsParent;
    std::vector<Engine::Ref<ConfigEditorFromComponent>> configEditors;

    std::string module() const override { return "DEBUG_CONFIG"; }
    std::string tab() const override { return "Config"; }
    bool wholeTab() const override { return true; }
    void AwakePlaying() override;

    // Rebuilds every sub-tab.
    void UpdateView();
    // Every row of every editor re-reads its value.
    void UpdateConfigValuesView();

private:
    static inline Engine::Ref<ConfigDebugView> instance_;
};

} // namespace HalvornTools::DebugTools
