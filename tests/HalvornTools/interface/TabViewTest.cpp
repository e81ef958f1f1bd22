/*
 * Drives a TabView through tabs added while it is live and through pages and buttons assigned
 * before its object becomes active. The fixture builds one view and a button template; AddPage
 * gives the view a new page and that template, and the view makes the button itself. The tests
 * then press buttons through onClick, without a pointer, and compare tabInd, the active page and
 * which button is greyed out.
 */
#include "HalvornTools/interface/TabView.h"
#include "HalvornTools/CoreFixture.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::UI::TabView;
namespace EUI = Engine::UI;

class TabViewTest : public Tests::CoreFixture {
protected:
    TabViewTest()
    {
        // The holder is inactive, so the template under it does not count as active in the
        // hierarchy; the copies the view makes are parented to the view and do.
        Engine::GameObject* holder = EUI::DefaultControls::CreateUIObject("Templates", nullptr);
        holder->SetActive(false);
        buttonTemplate = EUI::DefaultControls::CreateButton("Button", holder->transform(), "");
        view = EUI::DefaultControls::CreateUIObject("Tabs", nullptr)->AddComponent<TabView>();
    }

    Engine::GameObject* AddPage(const std::string& name)
    {
        // All pages start out with the same name, so finding "Logs" on one later proves that
        // AddTab renamed it.
        Engine::GameObject* page = Engine::GameObject::Create("page");
        view->AddTab(name, page, buttonTemplate);
        return page;
    }

    EUI::Button* buttonTemplate = nullptr;
    TabView* view = nullptr;
};

TEST_F(TabViewTest, AddedTabsAreNamedAndShownByTheirButtons)
{
    Engine::GameObject* logs = AddPage("Logs");
    Engine::GameObject* config = AddPage("Config");
    EXPECT_EQ(logs->name(), "Logs");
    EUI::Button* configButton = view->tabButtons[1].Get();
    EXPECT_EQ(configButton->gameObject()->name(), "ConfigTabButton");
    EXPECT_EQ(configButton->transform()->GetChild(0)->gameObject()->GetComponent<EUI::Text>()->text, "Config");
    EXPECT_EQ(configButton->transform()->parent(), view->transform());
    EXPECT_TRUE(configButton->gameObject()->activeInHierarchy());

    configButton->onClick.Invoke();
    EXPECT_EQ(view->tabInd, 1);
    EXPECT_FALSE(logs->activeSelf());
    EXPECT_TRUE(config->activeSelf());
    // The button of the shown tab is the one that cannot be pressed; the others stay interactable.
    EXPECT_TRUE(view->tabButtons[0]->interactable());
    EXPECT_FALSE(configButton->interactable());

    // An index of -1 selects no tab: both pages go inactive and the last greyed button is
    // released.
    view->SetShownTab(-1);
    EXPECT_FALSE(logs->activeSelf());
    EXPECT_FALSE(config->activeSelf());
    EXPECT_TRUE(configButton->interactable());

    // Taken before Clear, because the list no longer leads to the button afterwards. Clear
    // destroys the buttons it made but leaves the pages alive, and the check waits one frame for
    // that.
    const Engine::Ref<EUI::Button> removed(configButton);
    view->Clear();
    Step();
    EXPECT_TRUE(view->tabButtons.empty());
    EXPECT_TRUE(logs->IsAlive());
    EXPECT_FALSE(removed.IsAlive());
    AddPage("Again");
    // Indices start again at 0 after Clear, so the new button must select tab 0, not 2.
    view->tabButtons[0]->onClick.Invoke();
    EXPECT_EQ(view->tabInd, 0);
}

TEST_F(TabViewTest, ButtonsSpreadEvenlyOverTheLines)
{
    struct Case {
        int buttons, lines;
        std::vector<int> perLine;
    };
    // The expected counts fill a line up to buttons divided by lines, rounded up. 5 on 2 gives 3
    // and then the remaining 2; 4 on 3 gives 2, 2 and an empty third line, not 2, 1, 1.
    const Case cases[] = {{5, 2, {3, 2}}, {4, 3, {2, 2, 0}}, {1, 2, {1, 0}}};
    for (const Case& c : cases) {
        view->Clear();
        view->tabButtonLines.clear();
        // New line objects for each case, so childCount sees the buttons of that case alone.
        for (int i = 0; i < c.lines; ++i)
            view->tabButtonLines.emplace_back(EUI::DefaultControls::CreateUIObject("Line", view->transform())
                                                  ->AddComponent<EUI::HorizontalLayoutGroup>());
        for (int i = 0; i < c.buttons; ++i) AddPage("Tab" + std::to_string(i));
        std::vector<int> counts;
        for (const auto& line : view->tabButtonLines) counts.push_back(line->transform()->childCount());
        EXPECT_EQ(counts, c.perLine) << c.buttons << " buttons on " << c.lines << " lines";
    }
}

TEST_F(TabViewTest, MovedButtonsLieFlatInTheirLineAndKeepTheirPlace)
{
    Engine::Transform* source = buttonTemplate->transform();
    // Every part differs from its default, so the checks can tell what is kept (x and y) from what
    // is reset (z, scale and rotation).
    source->SetLocalPosition(Engine::Vector3(30, 40, 7));
    source->SetLocalScale(Engine::Vector3(2, 2, 2));
    source->SetLocalEulerAngles(Engine::Vector3(0, 0, 45));
    AddPage("Tab");
    Engine::Transform* moved = view->tabButtons[0]->transform();
    EXPECT_EQ(moved->localPosition().x, 30);
    EXPECT_EQ(moved->localPosition().y, 40);
    EXPECT_EQ(moved->localPosition().z, 0);
    EXPECT_EQ(moved->localScale(), Engine::Vector3(1, 1, 1));
    EXPECT_EQ(moved->localRotation(), Engine::Quaternion::identity);
}

TEST_F(TabViewTest, ButtonsGivenBeforeCreationShowTheirPagesFromTheStartTab)
{
    Engine::GameObject* object = EUI::DefaultControls::CreateUIObject("Given", nullptr);
    // Inactive during setup: the lists and startTabInd have to be filled before activation, which
    // is when the view applies the start tab.
    object->SetActive(false);
    auto* given = object->AddComponent<TabView>();
    std::vector<Engine::GameObject*> pages;
    for (int i = 0; i < 3; ++i) {
        pages.push_back(Engine::GameObject::Create("page" + std::to_string(i)));
        given->tabs.emplace_back(pages.back());
        given->tabButtons.emplace_back(EUI::DefaultControls::CreateButton("b", object->transform(), ""));
    }
    given->startTabInd = 1;
    object->SetActive(true);
    EXPECT_EQ(given->tabInd, 1);
    EXPECT_TRUE(pages[1]->activeSelf());
    EXPECT_FALSE(pages[0]->activeSelf());
    EXPECT_FALSE(given->tabButtons[1]->interactable());

    given->tabButtons[2]->onClick.Invoke();
    EXPECT_EQ(given->tabInd, 2);
    EXPECT_TRUE(pages[2]->activeSelf());
    EXPECT_FALSE(pages[1]->activeSelf());
}

} // namespace
