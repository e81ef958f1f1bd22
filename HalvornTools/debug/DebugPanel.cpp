/*
 * Opens and closes the debug overlay and builds its tabs. Awake applies the starting state, then
 * makes the item templates and then the tabs, in that order because InitTabs reads what
 * MakeItemTemplates stored. Update watches for the corner taps; they, the close button and a wrong
 * password all go through SetShown. ApplyShown does the work of both directions: pause and
 * password prompt on opening; cancelling the prompt, lifting the pause and stamping the time on
 * closing.
 */
#include "HalvornTools/debug/DebugPanel.h"

#include "HalvornTools/Build/BuildMode.h"
#include "HalvornTools/debug/DebugSettings.h"
#include "HalvornTools/interface/TabView.h"
#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/Utils/UtilsTemplates.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace HalvornTools::DebugTools {

// Only the references are copied. Press times, built pages, item templates and subscriptions
// belong to the source, and a copied pausedWhenOpened would let the copy lift a pause it never
// made.
DebugPanel::DebugPanel(const DebugPanel& other)
    : ComponentHasInstance<DebugPanel>(other),
      debugMenuParent(other.debugMenuParent),
      passwordView(other.passwordView),
      closeButton(other.closeButton),
      tabView(other.tabView),
      tabButtonTemplate(other.tabButtonTemplate),
      tabTemplate(other.tabTemplate),
      tabsParent(other.tabsParent)
{
}

bool DebugPanel::shown() const
{
    Engine::GameObject* content = debugMenuParent.Get();
    return content && content->activeSelf();
}

bool DebugPanel::shownRecently() const
{
    // Uses real time, which runs on while the game is paused. After closing at 12.00 s this is
    // still true at 12.05 s and false at 12.20 s.
    return shown() || Engine::Time::realtimeSinceStartup() - lastClosingTime < SmallTime;
}

void DebugPanel::SetShown(bool value)
{
    // Showing twice must not reach Pause again: it would find time already paused, clear
    // pausedWhenOpened, and closing would then leave the game paused.
    if (value == shown()) return;
    ApplyShown(value);
}

void DebugPanel::ApplyShown(bool value)
{
    Engine::GameObject* content = debugMenuParent.Get();
    if (!content) {
        Engine::Debug::LogError("DebugPanel: debugMenuParent is missing");
        return;
    }
    // The state changes before the steps below, because SetShown(false) returns early unless
    // shown() is already true. On hiding it also means that a late "wrong password" answer finds
    // the panel closed and does nothing.
    content->SetActive(value);
    if (value) {
        Pause();
        if (!BuildMode::develop() && settings().passwordIfNotDevelop) {
            PasswordView* prompt = passwordView.Get();
            if (!prompt) {
                // Never open unguarded.
                Engine::Debug::LogError("DebugPanel: the password prompt is missing; the panel stays closed");
                SetShown(false);
                return;
            }
            // The answer may come after the panel is destroyed, so the callback holds a handle and
            // not the bare pointer.
            Engine::Ref<DebugPanel> self(this);
            prompt->Show([self](bool correct) {
                if (DebugPanel* panel = self.Get()) panel->OnPasswordEntered(correct);
            });
        }
    } else {
        // A prompt left open would cover the game with nothing behind it to unlock.
        if (PasswordView* prompt = passwordView.Get(); prompt && prompt->gameObject()->activeSelf()) prompt->Cancel();
        UnPause();
        lastClosingTime = Engine::Time::realtimeSinceStartup();
    }
}

void DebugPanel::OnPasswordEntered(bool passwordCorrect)
{
    if (!passwordCorrect) SetShown(false);
}

void DebugPanel::Pause()
{
    // A pause that is already set, or a soft change still running, belongs to someone else; the
    // flag then stays false and UnPause leaves game time alone.
    pausedWhenOpened = !GameTime::IsChangingSoft() && !GameTime::paused();
    if (pausedWhenOpened) GameTime::SetPause(true);
}

void DebugPanel::UnPause()
{
    if (pausedWhenOpened && !GameTime::IsChangingSoft() && GameTime::paused()) GameTime::Unpause();
    // Whatever happened meanwhile, the pause is no longer the panel's to lift.
    pausedWhenOpened = false;
}

void DebugPanel::Awake()
{
    ComponentHasInstance<DebugPanel>::Awake();
    DebugSettings::UseForGameTime();
    // The content is usually active as built: a panel that starts shown must still pause and
    // ask for the password.
    ApplyShown(startsShown());
    if (Engine::UI::Button* close = closeButton.Get()) {
        Engine::Ref<DebugPanel> self(this);
        subscriptions_ += close->onClick.Subscribe([self] {
            if (DebugPanel* panel = self.Get()) panel->OnClosePressed();
        });
    }
    MakeItemTemplates();
    InitTabs();
}

void DebugPanel::Update()
{
    UpdateOpening();
}

void DebugPanel::OnApplicationQuit()
{
    if (shown()) UnPause();
}

void DebugPanel::UpdateOpening()
{
    const Engine::Input& input = Engine::Input::Current();
    if (!input.GetMouseButtonUp(0)) return;
    const Engine::Vector3 position = input.mousePosition();
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // Screen y grows upwards, so this is the top-left corner: on a 1920 x 1080 screen, x below 288
    // and y above 918.
    if (!(position.x < 0.15f * width && position.y > 0.85f * height)) return;

    const float now = Engine::Time::realtimeSinceStartup();
    const int needed = std::max(presses(), 1);
    pressTimes.push_back(now);
    while (static_cast<int>(pressTimes.size()) > needed) pressTimes.erase(pressTimes.begin());
    if (static_cast<int>(pressTimes.size()) < needed) return;
    // The list is a sliding window of the last taps. With three taps needed within 1 s, taps at
    // 10.0, 10.2 and 10.4 pass, since 10.0 > 9.4; had the first come at 9.0, the next tap would
    // drop it and the test would run again on the newer three.
    if (pressTimes.front() > now - pressesDuration()) {
        // Without this the very next tap could complete another series and toggle the panel back.
        pressTimes.clear();
        SetShown(!shown());
    }
}

void DebugPanel::MakeItemTemplates()
{
    itemTemplates_.clear();
    if (!itemTemplatesHolder_) {
        Engine::GameObject* holder = Engine::GameObject::Create("ItemTemplates", transform());
        // The holder is switched off before the first template is placed under it, so that no
        // template's components start running.
        holder->SetActive(false);
        itemTemplatesHolder_ = holder;
    }
    for (const std::string& name : settings().itemViews) {
        const Engine::Template* itemTemplate = Engine::Templates::Find(name);
        if (!itemTemplate) {
            Engine::Debug::LogError("Debug panel: no item template named " + name);
            continue;
        }
        Engine::GameObject* root = itemTemplate->Instantiate(itemTemplatesHolder_->transform());
        if (!root) continue; // the builder's failure is logged
        DebugPanelItemView* item = root->GetComponent<DebugPanelItemView>();
        if (!item) {
            Engine::Debug::LogError("Debug panel: template " + name + " has no DebugPanelItemView on its root");
            Engine::Object::DestroyImmediate(root);
            continue;
        }
        item->templateName = name;
        itemTemplates_.emplace_back(item);
    }
}

void DebugPanel::InitTabs()
{
    struct Group {
        std::string tab;
        std::vector<Engine::Ref<DebugPanelItemView>> items;
    };
    std::vector<Group> groups;
    const auto& disabled = settings().disabledModules;
    for (const auto& entry : itemTemplates_) {
        DebugPanelItemView* item = entry.Get();
        if (!item) continue;
        const DebugPanelPlace place = item->whereToShow();
        // An item without a module name cannot be disabled by the settings.
        if (place.module && std::find(disabled.begin(), disabled.end(), *place.module) != disabled.end()) continue;
        auto group = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.tab == place.tab; });
        if (group == groups.end()) group = groups.insert(groups.end(), Group{place.tab, {}});
        group->items.emplace_back(item);
        // One item's exception must not keep the others from being prepared; the failing item is
        // already in its group and stays there.
        try {
            item->OnDebugPanelAwake();
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e, "DebugPanelItemView.OnDebugPanelAwake");
        }
    }

    // A group ranks by its lowest sortPriority, negated so that higher values come first: a group
    // with items 5 and 20 counts as 5 and stands before a group whose lowest is 0. Equal groups
    // keep the order in which their tabs first appeared.
    auto key = [](const Group& group) {
        float lowest = 0;
        bool first = true;
        for (const auto& item : group.items)
            if (DebugPanelItemView* alive = item.Get()) {
                lowest = first ? alive->sortPriority() : std::min(lowest, alive->sortPriority());
                first = false;
            }
        return -lowest;
    };
    std::stable_sort(groups.begin(), groups.end(), [&](const Group& a, const Group& b) { return key(a) < key(b); });

    Engine::Transform* parent = tabsParent.Get();
    DebugPanelTabView* pageTemplate = tabTemplate.Get();
    HalvornTools::UI::TabView* tabs = tabView.Get();
    if (!parent || !pageTemplate || !tabs) {
        if (!groups.empty()) Engine::Debug::LogError("DebugPanel: tabsParent, tabTemplate or tabView is missing");
        return;
    }

    // Pages created under an active parent would wake at once. With the parent off, each page can
    // be switched off before the parent returns, so a page wakes only when its tab is first shown.
    parent->gameObject()->SetActive(false);
    Utils::UpdateTemplatesList<DebugPanelTabView>(
        shownTabs, groups, pageTemplate, parent,
        std::function<void(const Group&, DebugPanelTabView*)>(
            [](const Group& group, DebugPanelTabView* page) { page->SetItems(group.items); }));
    for (const auto& page : shownTabs)
        if (DebugPanelTabView* alive = page.Get()) alive->gameObject()->SetActive(false);
    parent->gameObject()->SetActive(true);

    // Pages were made from the sorted groups, so index i means the same tab in both lists; sorting
    // groups after the pages exist would give tabs the wrong content.
    for (std::size_t i = 0; i < groups.size(); ++i)
        tabs->AddTab(groups[i].tab, shownTabs[i]->gameObject(), tabButtonTemplate.Get());
    tabs->SetShownTab(tabs->startTabInd);
}

} // namespace HalvornTools::DebugTools
