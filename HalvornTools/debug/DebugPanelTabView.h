#pragma once

#include "HalvornTools/debug/DebugPanelItemHeader.h"
#include "HalvornTools/debug/DebugPanelSettings.h"
#include "HalvornTools/interface/DebugPages/DebugPanelItemView.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include <optional>
#include <vector>

namespace HalvornTools::DebugTools {

// One tab page of the debug panel. Its items are made from their templates the first time the
// page is enabled and then live as long as the page: a whole-tab item alone under
// singleItemParent, otherwise each item under its module-name header.
class DebugPanelTabView : public Engine::Behaviour {
public:
    Engine::Ref<DebugPanelItemHeader> headerTemplate;
    Engine::Ref<Engine::GameObject> multipleItemsParentObject;
    Engine::Ref<Engine::Transform> multipleItemsParentTransform;
    Engine::Ref<Engine::Transform> singleItemParent;
    // The item templates of this tab, lowest sortPriority first.
    std::vector<Engine::Ref<DebugPanelItemView>> templates;
    // None until the page is first enabled.
    std::optional<std::vector<Engine::Ref<DebugPanelItemView>>> items;

    static DebugPanelSettings& settings() { return DebugPanelSettings::instance(); }

    // Takes the tab's item templates, sorted by sortPriority.
    void SetItems(std::vector<Engine::Ref<DebugPanelItemView>> itemTemplates);

    void OnEnable() override;

private:
    void CreateItems();
};

} // namespace HalvornTools::DebugTools
