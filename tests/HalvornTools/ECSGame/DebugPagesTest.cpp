/*
 * Presses the buttons of the debug pages and checks their effect on a running game root. The
 * fixture describes the types, writes the defines, registers the page templates and then starts
 * the root; a test creates and shows the panel and runs a frame before it asks Page() for a page.
 * Controls act on controllers of the root and on shared settings, and the checks mainly read
 * those. Pages for modules the game lacks can be listed, but their controls change nothing.
 */
#include "HalvornTools/ECSGame/DebugPages/ECSDebugPages.h"
#include "HalvornTools/ECSGame/DebugPages/ECSCommonDebugView.h"
#include "HalvornTools/ECSGame/FrameworkFixture.h"
#include "HalvornTools/debug/DebugPanelFixture.h"
#include "HalvornTools/debug/DebugSettings.h"
#include "HalvornTools/interface/Window.h"
#include "HalvornTools/interface/Windows.h"
#include "HalvornTools/Haptic/Haptic.h"
#include "HalvornTools/Time/GameTime.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Toggle.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::DebugTools::DebugPanel;
using namespace HalvornTools::ECSGame;

// Adds nothing to Window; it gives the reset test a concrete window to show.
class PlainWindow : public HalvornTools::UI::Window {};

// The game's panel with the framework's pages over a running root of the framework's
// controllers.
class DebugPagesTest : public Tests::DebugPanelFixture {
protected:
    DebugPagesTest() : types(std::make_unique<Reflect::Registry>("DebugPagesTest"))
    {
        RegisterECSGameTypes(*types);
        types->Class<Tests::TestMoney>("Tests.TestMoney").Base<Player::Money::PlayerMoneyController>();
        types->Class<Tests::TestLevel>("Tests.TestLevel").Base<Player::Level::PlayerLevelController>();
        types->Class<Tests::TestTime>("Tests.TestTime").Base<GameTimeController>();
        RegisterECSGameControllers(*types);
        types->Class<Tests::FixtureRoot>("Tests.FixtureRoot").Base<GameRoot>();
        // FixtureRoot takes its types from this static pointer, so it has to be set before the
        // root component is added below.
        Tests::FixtureRoot::registry = types.get();
        WriteResource("DefinesSettings", R"({"$type": "HalvornTools.DefinesSettings", "defines": ["ECS_GAMEROOT",
            "ECS_GAME_TIME", "HAPTIC", "ECS_PLAYER_MONEY", "ECS_PLAYER_LEVEL"]})");
        HalvornTools::DefinesSettings::ResetInstance();
        ECSDebugPages::RegisterTemplates();
        settings().itemViews = {"GameRootDebugView", "GameTimeDebugView", "HapticsDebugView", "PlayerMoneyDebugView",
                                "PlayerLevelDebugView"};
        rootObject = Engine::GameObject::Create("root");
        root = rootObject->AddComponent<Tests::FixtureRoot>();
    }
    void TearDown() override
    {
        // The root goes first, while the registry its controllers were described in still exists.
        Engine::Object::DestroyImmediate(rootObject);
        DebugPanelFixture::TearDown();
    }

    // Returns the first page of the type among the tabs now shown, in tab order. It throws if
    // there is none, so the panel must be created, shown and given a frame first.
    template <class TPage> TPage& Page()
    {
        DebugPanel& panel = *panel_;
        for (const auto& tab : panel.shownTabs)
            for (const auto& item : *tab->items)
                if (auto* page = dynamic_cast<TPage*>(item.Get())) return *page;
        throw std::logic_error("page not shown");
    }

    std::unique_ptr<Reflect::Registry> types;
    Engine::GameObject* rootObject = nullptr;
    Tests::FixtureRoot* root = nullptr;
};

TEST_F(DebugPagesTest, PagesActOnTheRunningGame)
{
    CreatePanel().SetShown(true);
    Frame();
    ASSERT_EQ(panel_->shownTabs.size(), 2u);

    auto& money = root->Get<Tests::TestMoney>();
    // The amount is 0 here, so a plain multiplication would leave it at 0; the page gives 1
    // instead, and dividing that by 10 gives 0.1.
    Page<PlayerMoneyDebugView>().x10->onClick.Invoke();
    EXPECT_EQ(money.amount(), 1);
    Page<PlayerMoneyDebugView>().div10->onClick.Invoke();
    EXPECT_DOUBLE_EQ(money.amount(), 0.1);

    auto& level = root->Get<Tests::TestLevel>();
    level.AddExp(500);
    Page<PlayerLevelDebugView>().addLevelButton->onClick.Invoke();
    EXPECT_EQ(level.level(), 2);
    EXPECT_EQ(level.exp(), 500);

    Page<GameTimeDebugView>().x4->onClick.Invoke();
    EXPECT_EQ(HalvornTools::DebugTools::DebugSettings::instance().timeSpeed(), 4);
    // The shown panel holds the game paused; the speed applies once it runs.
    EXPECT_EQ(HalvornTools::GameTime::GetSpeedWithPause(false), 4);
    Page<GameTimeDebugView>().x1->onClick.Invoke();
    EXPECT_FALSE(Page<GameTimeDebugView>().disabledByReleaseParent->activeSelf());

}

TEST_F(DebugPagesTest, HapticsPageShowsWhatTheDeviceHas)
{
    Engine::GameObject* object = Engine::Templates::Find("HapticsDebugView")->Instantiate(nullptr);
    auto* haptics = object->GetComponent<HapticsDebugView>();
    ASSERT_NE(haptics, nullptr);
    EXPECT_FALSE(haptics->available->interactable());
    EXPECT_EQ(haptics->available->isOn(), HalvornTools::Haptic::available());
    // Compared with the device's own answer, so the test holds both with and without haptics.
    EXPECT_EQ(haptics->on->interactable(), HalvornTools::Haptic::available());
    haptics->logs->SetIsOn(true);
    EXPECT_TRUE(HalvornTools::Haptic::settings().log);
    haptics->logs->SetIsOn(false);
    haptics->playHeavy->onClick.Invoke();
}

TEST_F(DebugPagesTest, ResetClosesTheWindowsThenRebuildsTheWorld)
{
    Engine::GameObject* windowsObject = Engine::UI::DefaultControls::CreateUIObject("Windows", nullptr);
    Engine::GameObject* shown = Engine::UI::DefaultControls::CreateUIObject("w", windowsObject->transform());
    // The child is made inactive before it gets its window, and Windows is added to the parent
    // last, when the child is already there to be found as windows[0].
    shown->SetActive(false);
    shown->AddComponent<PlainWindow>();
    auto* windows = windowsObject->AddComponent<HalvornTools::UI::Windows>();
    windows->windows[0]->SetShown(true);
    Frame();
    root->Get<Tests::TestMoney>().SetStartMoney(50);

    CreatePanel().SetShown(true);
    Frame();
    int inited = 0;
    // Checked inside the callback because the windows must be closed before the world is ready;
    // after the press that order could no longer be seen.
    Engine::Subscription sub = root->onWorldInited.Subscribe([&] {
        EXPECT_FALSE(HalvornTools::UI::Windows::anyShown());
        ++inited;
    });
    Page<GameRootDebugView>().resetButton->onClick.Invoke();
    // No frame runs in between, so the whole reset happens inside the press.
    EXPECT_EQ(inited, 1);
    EXPECT_TRUE(root->firstLaunch());
    EXPECT_EQ(root->Get<Tests::TestMoney>().amount(), 0);
}

TEST_F(DebugPagesTest, TheShellPagesDoNothingAndTheOldAllInOnePageActsOnTheGame)
{
    // Replaces the fixture's list, which has to happen before the panel is created.
    settings().itemViews = {"PlayerMoneyDebugView", "BonusDebugView", "LocationsDebugView", "HardCurrencyDebugView",
                            "TutorialDebugView"};
    CreatePanel().SetShown(true);
    Frame();
    // Listed, they show, but their modules are not this game's and their controls act on nothing.
    EXPECT_FALSE(Page<BonusDebugView>().showInDebugPanel());
    EXPECT_FALSE(Page<TutorialDebugView>().showInDebugPanel());
    EXPECT_TRUE(Page<PlayerMoneyDebugView>().showInDebugPanel());
    // The same button on the money page turns 0 into 1, so an amount still at 0 shows that this
    // one does not reach the money controller.
    Page<HardCurrencyDebugView>().x10->onClick.Invoke();
    EXPECT_EQ(root->Get<Tests::TestMoney>().amount(), 0);

    Engine::GameObject* old = ECSCommonDebugView::Template().Instantiate();
    ASSERT_NE(old, nullptr);
    auto* view = old->GetComponent<ECSCommonDebugView>();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->moneyParent->activeSelf());
    EXPECT_TRUE(view->timeParent->activeSelf());
    EXPECT_FALSE(view->locationsParent->activeSelf());
    EXPECT_FALSE(view->bonusParent->activeSelf());
    EXPECT_TRUE(view->resetButton->interactable());
    // Finds a section by name and a button by its position in it, so the indexes below depend on
    // the order of the controls in the template.
    auto press = [&](const char* section, int index) {
        Engine::GameObject* row = old->transform()->Find(section)->gameObject();
        row->transform()->GetChild(index)->gameObject()->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    };
    press("Money", 0);
    EXPECT_EQ(root->Get<Tests::TestMoney>().amount(), 1);
    press("Level", 0);
    EXPECT_EQ(root->Get<Tests::TestLevel>().level(), 2);
    press("Time", 3);
    EXPECT_EQ(HalvornTools::DebugTools::DebugSettings::instance().timeSpeed(), 2);
    press("Time", 2);
}

} // namespace
