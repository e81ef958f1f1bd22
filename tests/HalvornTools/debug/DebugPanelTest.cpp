#include "HalvornTools/debug/DebugPanelFixture.h"
#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/interface/TabView.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::BuildModeType;
using HalvornTools::GameTime;
using HalvornTools::DebugTools::DebugPanel;
using HalvornTools::DebugTools::DebugPanelTabView;
using Tests::TestItem;

class DebugPanelTest : public Tests::DebugPanelFixture {};

TEST_F(DebugPanelTest, ThreeCornerReleasesWithinTwoSecondsToggleThePanel)
{
    DebugPanel& panel = CreatePanel();
    ASSERT_FALSE(panel.shown());

    CornerTap(0.5f);
    CornerTap(0.5f);
    Tap(500, 400); // elsewhere: neither counts nor resets the series
    EXPECT_FALSE(panel.shown());
    CornerTap();
    EXPECT_TRUE(panel.shown());
    EXPECT_TRUE(panel.pressTimes.empty());

    // Closing works the same way, also while game time stands still.
    CornerTap();
    CornerTap();
    CornerTap();
    EXPECT_FALSE(panel.shown());
}

TEST_F(DebugPanelTest, CornerBoundsAreStrictWithTheOriginAtTheBottomLeft)
{
    DebugPanel& panel = CreatePanel();
    struct Case {
        float x, y;
        bool counts;
    };
    const Case cases[] = {
        {149, 681, true},
        {150, 790, false},  // x = 0.15 of the width
        {10, 680, false},   // y = 0.85 of the height
        {10, 10, false},    // bottom-left corner
        {990, 790, false},  // top-right corner
    };
    for (const Case& c : cases) {
        panel.pressTimes.clear();
        Tap(c.x, c.y);
        EXPECT_EQ(panel.pressTimes.size(), c.counts ? 1u : 0u) << c.x << ", " << c.y;
    }
}

TEST_F(DebugPanelTest, SlowTapsSlideTheWindowInsteadOfResettingIt)
{
    DebugPanel& panel = CreatePanel();
    CornerTap(0.1f); // t = 0.1
    CornerTap(1.5f); // t = 1.6
    CornerTap(0.7f); // t = 2.3: the first tap is more than 2 s old
    EXPECT_FALSE(panel.shown());
    CornerTap(0.2f); // t = 2.5: less than 2 s after the second
    EXPECT_TRUE(panel.shown());
}

TEST_F(DebugPanelTest, PanelPausesOnlyWhenTimeRunsAndLiftsOnlyItsOwnPause)
{
    DebugPanel& panel = CreatePanel();
    ASSERT_FALSE(GameTime::paused());

    panel.SetShown(true);
    EXPECT_TRUE(GameTime::paused());
    panel.SetShown(true); // already shown: keeps the pause it owns
    panel.SetShown(false);
    EXPECT_FALSE(GameTime::paused());

    // Paused by someone else: left paused.
    GameTime::Pause();
    panel.SetShown(true);
    panel.SetShown(false);
    EXPECT_TRUE(GameTime::paused());

    // Hiding a hidden panel is nothing: it neither unpauses nor counts as a new closing.
    const float closedAt = panel.lastClosingTime;
    Frame(1);
    panel.SetShown(false);
    EXPECT_TRUE(GameTime::paused());
    EXPECT_EQ(panel.lastClosingTime, closedAt);
    EXPECT_FALSE(panel.shownRecently());
}

TEST_F(DebugPanelTest, QuitLiftsThePanelsPause)
{
    DebugPanel& panel = CreatePanel();
    panel.SetShown(true);
    runtime().Quit();
    EXPECT_FALSE(GameTime::paused());
}

TEST_F(DebugPanelTest, DevelopBuildOpensWithoutPrompt)
{
    DebugPanel& panel = CreatePanel();
    panel.SetShown(true);
    EXPECT_FALSE(panel.passwordView->gameObject()->activeSelf());
}

class DebugPanelPasswordTest : public Tests::DebugPanelFixture {
protected:
    DebugPanelPasswordTest()
    {
        UseBuildMode(BuildModeType::Test);
        WriteResource("DebugPanelSettings",
                      R"({"$type": "HalvornTools.DebugTools.DebugPanelSettings", "password": 4826})");
        settings(); // loads the machine's password
    }

    void Type(const std::string& digits)
    {
        for (char digit : digits) panel_->passwordView->OnDigitPressed(digit - '0');
    }
};

TEST_F(DebugPanelPasswordTest, RightDigitsKeepThePanelOpenWrongOnesHideItAtTheLastDigit)
{
    DebugPanel& panel = CreatePanel();
    panel.SetShown(true);
    ASSERT_TRUE(panel.passwordView->gameObject()->activeSelf());
    Type("4826");
    EXPECT_TRUE(panel.shown());
    EXPECT_FALSE(panel.passwordView->gameObject()->activeSelf());
    EXPECT_TRUE(GameTime::paused());

    // Asked again at every opening; the built-in default no longer opens it.
    panel.SetShown(false);
    panel.SetShown(true);
    Type("739");
    EXPECT_TRUE(panel.shown());
    Type("1");
    EXPECT_FALSE(panel.shown());
    EXPECT_FALSE(GameTime::paused());

    // Closed by the gesture while asking: the prompt goes with the panel.
    panel.SetShown(true);
    CornerTap();
    CornerTap();
    CornerTap();
    EXPECT_FALSE(panel.shown());
    EXPECT_FALSE(panel.passwordView->gameObject()->activeSelf());

    for (const auto& entry : logs.entries()) EXPECT_EQ(entry.message.find("4826"), std::string::npos) << entry.message;
}

TEST_F(DebugPanelPasswordTest, PanelThatStartsShownPausesAndAsksForThePassword)
{
    settings().startsShown = true;
    DebugPanel& panel = CreatePanel();
    EXPECT_TRUE(panel.shown());
    EXPECT_TRUE(panel.passwordView->gameObject()->activeSelf());
    EXPECT_TRUE(GameTime::paused());
    Type("0000");
    EXPECT_FALSE(panel.shown());
    EXPECT_FALSE(GameTime::paused());
}

TEST_F(DebugPanelPasswordTest, PromptTakesThePressesMeantForTheContent)
{
    DebugPanel& panel = CreatePanel();
    CornerTap();
    CornerTap();
    CornerTap();
    ASSERT_TRUE(panel.shown());
    Frame();

    const auto corners = Engine::UI::RectTransform::Of(panel.closeButton.Get())->GetWorldCorners();
    const Engine::Vector3 close = (corners[0] + corners[2]) * 0.5f;
    Tap(close.x, close.y);
    Frame(); // the release of a press made in the same frame arrives a frame later
    EXPECT_TRUE(panel.shown()) << "the close button lies under the prompt";

    Type("4826");
    Frame();
    Tap(close.x, close.y);
    Frame();
    EXPECT_FALSE(panel.shown());
}

TEST_F(DebugPanelTest, TabsAreGroupedByNameAndOrderedByTheirLowestPriority)
{
    AddItem("GamePage", "Game", std::nullopt, 0);
    AddItem("Windows", "common", "WINDOWS", -0.5f);
    AddItem("Net", "Network", "NET", -0.5f);
    AddItem("Touches", "common", "TOUCHES", -1);
    AddItem("Ads", "Ads", "ADS", 0);
    settings().itemViews.push_back("NoSuchTemplate");
    settings().disabledModules = {"ADS"};

    DebugPanel& panel = CreatePanel();
    EXPECT_EQ(TestItem::awakened, (std::vector<std::string>{"GamePage", "Windows", "Net", "Touches"}));
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "NoSuchTemplate"), 1);

    ASSERT_EQ(panel.shownTabs.size(), 3u);
    std::vector<std::string> tabs;
    for (const auto& page : panel.shownTabs) tabs.push_back(page->gameObject()->name());
    EXPECT_EQ(tabs, (std::vector<std::string>{"Game", "Network", "common"}));

    std::vector<std::string> common;
    for (const auto& item : panel.shownTabs[2]->templates) common.push_back(item->name());
    EXPECT_EQ(common, (std::vector<std::string>{"Touches", "Windows"}));
    ASSERT_EQ(panel.tabView->tabButtons.size(), 3u);
    EXPECT_EQ(panel.tabView->tabButtons[2]->gameObject()->name(), "commonTabButton");
}

TEST_F(DebugPanelTest, ItemsOfATabAreMadeTheFirstTimeItIsShown)
{
    AddItem("GamePage", "Game", std::nullopt);
    AddItem("Touches", "common", "TOUCHES", -1);
    AddItem("Windows", "common", "WINDOWS", -0.5f);
    DebugPanel& panel = CreatePanel();
    DebugPanelTabView& game = *panel.shownTabs[0];
    DebugPanelTabView& common = *panel.shownTabs[1];
    EXPECT_FALSE(game.items.has_value()) << "hidden panel: nothing made yet";

    panel.SetShown(true);
    ASSERT_TRUE(game.items.has_value());
    ASSERT_EQ(game.items->size(), 1u);
    EXPECT_EQ((*game.items)[0]->transform()->parent(), game.singleItemParent.Get());
    EXPECT_FALSE(common.items.has_value());

    panel.tabView->SetShownTab(1);
    ASSERT_TRUE(common.items.has_value());
    std::vector<std::string> shown; // headers and items in their order under the page
    Engine::Transform* parent = common.multipleItemsParentTransform.Get();
    for (int i = 0; i < parent->childCount(); ++i) {
        Engine::GameObject* child = parent->GetChild(i)->gameObject();
        if (auto* header = child->GetComponent<HalvornTools::DebugTools::DebugPanelItemHeader>())
            shown.push_back("header " + header->header->text);
        else if (child->GetComponent<TestItem>())
            shown.push_back("item " + child->name());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"header TOUCHES", "item Touches", "header WINDOWS", "item Windows"}));

    // Switching tabs and hiding only deactivate: the same instances come back.
    const auto first = (*game.items)[0];
    panel.tabView->SetShownTab(0);
    panel.SetShown(false);
    panel.SetShown(true);
    EXPECT_EQ((*game.items)[0], first);
    EXPECT_TRUE(first->gameObject()->activeInHierarchy());
}

TEST_F(DebugPanelTest, WholeTabWithSeveralItemsShowsTheFirstAndLogsTheOthers)
{
    AddItem("First", "Solo", std::nullopt, 0);
    AddItem("Second", "Solo", "", 1);
    DebugPanel& panel = CreatePanel();
    panel.SetShown(true);
    EXPECT_EQ(panel.shownTabs[0]->items->size(), 1u);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error,
                                   "Debug panel tab Solo should have only one tab, but has First, Second"),
              1);
}

} // namespace
