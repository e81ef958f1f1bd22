#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Button;
class HorizontalLayoutGroup;
} // namespace Engine::UI

namespace HalvornTools::UI {

// Shows one page of a set at a time: button i shows page i. Tabs can be added at run time
// from a button template; the buttons then sit in the button lines (spread evenly over them)
// or, without lines, under the tab view itself.
class TabView : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::UI::HorizontalLayoutGroup>> tabButtonLines;
    std::vector<Engine::Ref<Engine::UI::Button>> tabButtons;
    std::vector<Engine::Ref<Engine::GameObject>> tabs;
    int startTabInd = 0;
    int tabInd = 0;

    // Page i active exactly when i is tabInd, button i interactable exactly when it is not.
    // -1 hides every page.
    void SetShownTab(int tabInd);
    // Names the page, adds a copy of the button template (named name + "TabButton", its first
    // child's label showing name) that shows it, and lays out the buttons. The page's active
    // state stays as it is until a tab is shown.
    void AddTab(const std::string& name, Engine::GameObject* tab, const Engine::UI::Button* tabButtonTemplate);
    // Destroys the buttons (everything under the lines, or under the tab view without lines)
    // and forgets buttons and pages; the pages themselves stay.
    void Clear();

    void Awake() override;

private:
    void AddClickHandler(Engine::UI::Button* button, int index);
    void LayoutButtons();

    // Buttons whose click is wired already (tabs added before the view was created).
    std::vector<Engine::Ref<Engine::UI::Button>> wired_;
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::UI
