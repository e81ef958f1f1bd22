/*
 * Forces nested layout groups to settle by collecting them, then toggling and rebuilding them one
 * by one. A flag held for the whole pass stops the toggling from starting another.
 */
#include "HalvornTools/interface/NestedLayoutsUpdater.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"

#include <vector>

namespace HalvornTools::UI {

void NestedLayoutsUpdater::OnEnable()
{
    if (updating_) return;
    updating_ = true;
    // Held as Refs because toggling an object runs other components' code, which may destroy a
    // group still waiting in the list; such a group is skipped below.
    std::vector<Engine::Ref<Engine::UI::HorizontalOrVerticalLayoutGroup>> groups;
    for (auto* group : GetComponentsInChildren<Engine::UI::HorizontalOrVerticalLayoutGroup>(false))
        groups.emplace_back(group);
    for (const auto& ref : groups) {
        auto* group = ref.Get();
        if (!group) continue;
        Engine::GameObject* object = group->gameObject();
        object->SetActive(false);
        object->SetActive(true);
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(Engine::UI::RectTransform::Of(object));
    }
    updating_ = false;
}

} // namespace HalvornTools::UI
