/*
 * Builds the contents of one tab in two stages. SetItems stores the live templates in order, and
 * the first enable that finds any of them turns them into instances. The first live template
 * decides the layout: one item filling the tab, or a column of headed items. Templates given after
 * that first build are stored but not instantiated.
 */
#include "HalvornTools/debug/DebugPanelTabView.h"

#include "HalvornTools/debug/LanscapeDebugPanelView.h"
#include "HalvornTools/interface/FillParentRect.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>

namespace HalvornTools::DebugTools {

void DebugPanelTabView::SetItems(std::vector<Engine::Ref<DebugPanelItemView>> itemTemplates)
{
    // Dead references go first because the comparator dereferences both sides. The sort is stable,
    // so priorities 2, 1, 2 give the second template, then the first, then the third.
    std::erase_if(itemTemplates, [](const auto& item) { return !item.IsAlive(); });
    std::stable_sort(itemTemplates.begin(), itemTemplates.end(),
                     [](const auto& a, const auto& b) { return a->sortPriority() < b->sortPriority(); });
    templates = std::move(itemTemplates);
}

void DebugPanelTabView::OnEnable()
{
    // A page enabled before it was given its items (the template page) waits for them.
    if (items || templates.empty()) return;
    // The list must exist before CreateItems appends to it. It also marks the page as built, even
    // if no template turns out to be alive.
    items.emplace();
    CreateItems();
}

void DebugPanelTabView::CreateItems()
{
    // Checked again here, since a template may have died between SetItems and the first enable.
    std::vector<DebugPanelItemView*> alive;
    for (const auto& item : templates)
        if (DebugPanelItemView* itemTemplate = item.Get()) alive.push_back(itemTemplate);
    if (alive.empty()) return;

    const bool whole = alive.front()->wholeTab();
    if (auto* multiple = multipleItemsParentObject.Get()) multiple->SetActive(!whole);
    if (auto* single = singleItemParent.Get()) single->gameObject()->SetActive(whole);

    if (whole) {
        if (alive.size() > 1) {
            std::string names;
            for (DebugPanelItemView* item : alive) names += (names.empty() ? "" : ", ") + item->name();
            Engine::Debug::LogError("Debug panel tab " + alive.front()->whereToShow().tab +
                                    " should have only one tab, but has " + names);
        }
        // The front template alone is instantiated; the others are named in the error and left
        // out.
        DebugPanelItemView* instance = DebugPanelItemView::Instantiate(alive.front(), singleItemParent.Get());
        if (instance) {
            instance->gameObject()->SetActive(true);
            HalvornTools::UI::FillParentRect::Fill(Engine::UI::RectTransform::Of(instance));
            items->emplace_back(instance);
        }
    } else {
        Engine::Transform* parent = multipleItemsParentTransform.Get();
        for (DebugPanelItemView* itemTemplate : alive) {
            if (DebugPanelItemHeader* headerSource = headerTemplate.Get()) {
                if (DebugPanelItemHeader* header = Engine::Object::Instantiate(headerSource, parent)) {
                    header->gameObject()->SetActive(true);
                    if (auto* label = header->header.Get())
                        label->text = itemTemplate->whereToShow().module.value_or(std::string());
                }
            }
            if (DebugPanelItemView* instance = DebugPanelItemView::Instantiate(itemTemplate, parent)) {
                instance->gameObject()->SetActive(true);
                items->emplace_back(instance);
            }
        }
    }
    // Runs last because it walks the children present at this moment, so the new items must
    // already be in place.
    LanscapeDebugPanelView::Init(transform());
}

} // namespace HalvornTools::DebugTools
