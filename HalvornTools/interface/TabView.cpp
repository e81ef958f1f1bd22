/*
 * Runs a tab strip in which a button's place in tabButtons is also the index of its page in tabs.
 * Awake wires the buttons already listed and shows the start tab, while AddTab wires a copied
 * button and appends both entries at run time. Clicks come back through SetShownTab, which updates
 * pages and buttons together. Clear drops lists and subscriptions so tabs can be built afresh.
 */
#include "HalvornTools/interface/TabView.h"

#include "HalvornTools/Utils/UtilsTransform.h"
#include "platform/engine/Log.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>

namespace HalvornTools::UI {

void TabView::Awake()
{
    for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i)
        if (Engine::UI::Button* button = tabButtons[i].Get()) AddClickHandler(button, i);
    SetShownTab(startTabInd);
}

void TabView::SetShownTab(int index)
{
    tabInd = index;
    // An index of -1 matches no i, so the listed pages go inactive and the live buttons all become
    // clickable.
    for (int i = 0; i < static_cast<int>(tabButtons.size()); ++i) {
        if (i < static_cast<int>(tabs.size())) {
            if (Engine::GameObject* page = tabs[i].Get()) page->SetActive(i == index);
        } else {
            Engine::Debug::LogError("TabView " + name() + " has more tab buttons than pages");
        }
        if (Engine::UI::Button* button = tabButtons[i].Get()) button->SetInteractable(i != index);
    }
}

void TabView::AddTab(const std::string& tabName, Engine::GameObject* tab, const Engine::UI::Button* tabButtonTemplate)
{
    // Both arguments are checked before anything changes, so a throw here leaves the lists and the
    // page's name untouched.
    if (!tab || !tab->IsAlive()) throw Engine::MissingReferenceError("TabView.AddTab: the page is missing");
    if (!tabButtonTemplate || !tabButtonTemplate->IsAlive())
        throw Engine::MissingReferenceError("TabView.AddTab: the tab button template is missing");
    tab->SetName(tabName);
    // Taken before the page is appended: with two pages present the new one gets index 2, which
    // its click handler captures.
    const int index = static_cast<int>(tabs.size());

    Engine::UI::Button* button = Engine::Object::Instantiate(tabButtonTemplate, tabButtonTemplate->transform()->parent());
    if (!button) throw Engine::MissingReferenceError("TabView.AddTab: the tab button template could not be copied");
    AddClickHandler(button, index);
    button->gameObject()->SetName(tabName + "TabButton");
    Engine::Transform* buttonTransform = button->transform();
    if (buttonTransform->childCount() > 0)
        if (auto* label = buttonTransform->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>())
            label->text = tabName;

    tabButtons.emplace_back(button);
    tabs.emplace_back(tab);
    LayoutButtons();
}

void TabView::Clear()
{
    if (!tabButtonLines.empty()) {
        for (const auto& line : tabButtonLines)
            if (auto* group = line.Get()) Utils::DestroyChildren(group->transform());
    } else {
        Utils::DestroyChildren(transform());
    }
    tabButtons.clear();
    tabs.clear();
    wired_.clear();
    subscriptions_.Clear();
}

void TabView::AddClickHandler(Engine::UI::Button* button, int index)
{
    Engine::Ref<Engine::UI::Button> handle(button);
    // AddTab may have wired a button before Awake walks the same list; a second subscription would
    // run SetShownTab twice per click.
    if (std::find(wired_.begin(), wired_.end(), handle) != wired_.end()) return;
    std::erase_if(wired_, [](const auto& wired) { return !wired.IsAlive(); });
    wired_.push_back(handle);
    // The handler holds a Ref instead of this, so a click arriving after the view is destroyed
    // does nothing.
    Engine::Ref<TabView> self(this);
    subscriptions_ += button->onClick.Subscribe([self, index] {
        if (TabView* view = self.Get()) view->SetShownTab(index);
    });
}

void TabView::LayoutButtons()
{
    std::vector<Engine::Transform*> lines;
    for (const auto& line : tabButtonLines)
        if (auto* group = line.Get()) lines.push_back(group->transform());
    const int count = static_cast<int>(tabButtons.size());
    // Rounded up so that i / perLine stays below the number of lines: 5 buttons on 2 lines give (5
    // + 2 - 1) / 2 = 3, so buttons 0 to 2 go to the first line, 3 and 4 to the second. With no
    // buttons it is 0, but then the loop that divides by it does not run.
    const int perLine = lines.empty() ? count : (count + static_cast<int>(lines.size()) - 1) / static_cast<int>(lines.size());
    for (int i = 0; i < count; ++i) {
        Engine::UI::Button* button = tabButtons[i].Get();
        if (!button) continue;
        Engine::Transform* parent = lines.empty() ? transform() : lines[i / perLine];
        Engine::Transform* moved = button->transform();
        moved->SetParent(parent, true);
        Engine::Vector3 position = moved->localPosition();
        position.z = 0;
        moved->SetLocalPosition(position);
        moved->SetLocalScale(Engine::Vector3(1, 1, 1));
        moved->SetLocalRotation(Engine::Quaternion::identity);
    }
}

} // namespace HalvornTools::UI
