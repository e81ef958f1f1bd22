/*
 * Plays the garage screen inside the full arena and meta scene, pressing buttons and dragging with
 * a simulated pointer. Three states are compared throughout: the colour previewed by SkinManager,
 * the pair stored by SkinsController and what the window shows. Each window test calls Start, sets
 * the owned colours with Own, and only then opens the garage, because the window remembers the
 * stored pair at opening and returns to it on closing. Coins, prices and the analytics log confirm
 * what a purchase did.
 */
#include "game/meta/Garage/UIGarageWindow.h"

#include "../MetaFixture.h"
#include "game/arena/Game/ArenaSeed.h"
#include "game/arena/Installers/ArenaScene.h"
#include "game/arena/Settings/GeneralSettings.h"
#include "game/arena/Settings/OptimizationSettings.h"
#include "game/meta/Garage/PaintingCell.h"
#include "game/meta/Garage/UISkinPreviewRotator.h"
#include "game/meta/MetaScene.h"
#include "game/meta/Screens/UIMainMenu.h"
#include "game/meta/Screens/UIManager.h"
#include "game/meta/Skins/SkinsController.h"
#include "HalvornTools/ECSGame/ECSUtils.h"
#include "HalvornTools/debug/BalanceSettings.h"
#include "platform/di/Container.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

namespace {

using namespace Roadix;

// The game scene's screens on a 1280 x 720 screen with the analytics back end writing its
// file; the garage is opened from the main menu and driven through the pointer.
class UIGarageWindowTest : public Tests::UIFixtureOn<Tests::MetaFixture> {
protected:
    // The fixed screen size gives the pointer positions and drag distances a known scale.
    UIGarageWindowTest() : UIFixture(1280, 720)
    {
        // Balance settings and the arena seed are static state, so both are set here and put back
        // in the destructor; otherwise a test could inherit values from the one before.
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        ArenaSeed::Fix(5);
    }
    ~UIGarageWindowTest() override
    {
        ArenaSeed::Fix(std::nullopt);
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
    }

    // Analytics starts first, and the meta scene is added to the arena before the arena starts.
    // The screens and managers are resolved from the container after one frame has run.
    void Start()
    {
        StartAnalytics();
        ArenaScene arena = ArenaScene::Create(ArenaScene::Options{.minimalStart = false});
        MetaScene::Create(arena);
        arena.Start();
        // Arena motion and collisions are switched off, as these tests concern only the screens.
        arena.settings().optimizationSettings->stopAllMotions = true;
        arena.settings().optimizationSettings->disableCollisionEngine = true;
        general = arena.settings().generalSettings.Get();
        Frame();
        ui = arena.context().container().TryResolve<UIManager>();
        player = arena.context().container().TryResolve<PlayerMeta>();
        skinManager = arena.context().container().TryResolve<SkinManager>();
        ASSERT_NE(ui, nullptr);
        ASSERT_NE(player, nullptr);
        ASSERT_NE(skinManager, nullptr);
        garage = ui->garageWindow;
        ASSERT_NE(garage, nullptr);
        // The shop is replaced by a counter, so a refused purchase can be seen without opening
        // another screen.
        garage->showCoinsShop = [this] { ++shopOpened; };
    }
    // Fetched from the current root at each call instead of being kept as a pointer.
    SkinsController& Saved() { return *CarRoot::instance()->skin; }

    // The saved pair becomes (skin 0, colour); the skin owns these colours and no other.
    void Own(int color, std::initializer_list<int> more = {})
    {
        auto owned = HalvornTools::ECSGame::ECSUtils::GetBuffer<AvailableSkin>(Saved().e());
        // Walks backwards because removing an element shifts the ones after it; a forward walk
        // would skip entries.
        for (int i = owned.Length() - 1; i >= 0; --i)
            if (owned[i].ind == 0) owned.RemoveAt(i);
        Saved().UnlockSkin(0, color);
        for (int c : more) Saved().UnlockSkin(0, c);
        // Activated last, once the colour is owned again.
        Saved().SetActiveSkin(0, color);
    }

    // Clicks the button's centre through the pointer. A hidden button fails the check first, so a
    // test cannot press something the player would not see.
    void Press(Engine::UI::Button* button)
    {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject()->activeInHierarchy()) << button->name();
        Click(CentreOf(button));
    }
    void Press(const Engine::Ref<Engine::UI::Button>& button) { Press(button.Get()); }
    // Goes through the main menu's own button, so the menu must be showing; tests that reopen the
    // garage rely on closing having brought it back.
    void OpenGarage()
    {
        Engine::Transform* found = ui->transform()->Find("SafeArea/MainMenu/ButtonsPanel/GarageButton");
        ASSERT_NE(found, nullptr);
        Press(found->gameObject()->GetComponent<Engine::UI::Button>());
        ASSERT_TRUE(garage->visible);
    }
    PaintingCell& Cell(int i) { return *garage->paintingCells.at(static_cast<std::size_t>(i)); }
    void Tap(int i) { Press(Cell(i).button); }
    bool Shown(const Engine::Ref<Engine::UI::Button>& button) const { return button->gameObject()->activeInHierarchy(); }
    std::string PriceText() const { return garage->buyPriceText->text; }
    // Coins brought to exactly this amount.
    void SetCoins(int coins)
    {
        // Adds far more than needed and then pays off the surplus, since the amount credited can
        // differ from the amount asked for. Reading the balance before paying makes the result
        // exact either way.
        player->AddCoins(coins + 10000, false);
        player->PayCoins(player->CoinsCount() - coins);
        ASSERT_EQ(player->CoinsCount(), coins);
    }
    // The stored skin and colour, as opposed to the previewed colour that SkinManager reports.
    std::pair<int, int> SavedPair() { return {Saved().GetActiveSkinIndex(), Saved().GetActiveSkinSelectedColor()}; }

    GeneralSettings* general = nullptr;
    UIManager* ui = nullptr;
    PlayerMeta* player = nullptr;
    SkinManager* skinManager = nullptr;
    UIGarageWindow* garage = nullptr;
    int shopOpened = 0;
};

TEST_F(UIGarageWindowTest, OpeningFramesTheSavedColourAndEveryCellIsPricedByItsTexture)
{
    Start();
    Own(3);
    OpenGarage();
    EXPECT_EQ(ui->activeMenu, garage);
    EXPECT_FALSE(ui->mainMenuButtonsPanel->activeSelf());
    EXPECT_EQ(skinManager->ActivePreview(), 0);
    for (int i = 0; i < 24; ++i) {
        // Only the stored colour is both framed and unlocked; the other 23 cells are locked.
        EXPECT_EQ(Cell(i).selected(), i == 3) << i;
        EXPECT_EQ(Cell(i).locked, i != 3) << i;
    }
    EXPECT_TRUE(Shown(garage->chooseButton));
    EXPECT_FALSE(Shown(garage->buyButton));
    EXPECT_EQ(PriceText(), "100");

    // The palette's last four colours have textures of their own: elite price and mark.
    struct Case {
        int cell;
        const char* price;
        bool elite;
    };
    // 19 and 20 sit on either side of the step from standard to elite, and 23 is the last cell.
    // Ending on 14 shows that the price also drops back after an elite colour.
    for (const Case& c : {Case{0, "100", false}, Case{19, "100", false}, Case{20, "1000", true},
                          Case{23, "1000", true}, Case{14, "100", false}}) {
        Tap(c.cell);
        EXPECT_EQ(PriceText(), c.price) << c.cell;
        EXPECT_EQ(Cell(c.cell).eliteMark->activeSelf(), c.elite) << c.cell;
        EXPECT_TRUE(Cell(c.cell).selected()) << c.cell;
        // A colour not owned is previewed and offered, never stored.
        EXPECT_TRUE(Shown(garage->buyButton)) << c.cell;
        EXPECT_FALSE(Shown(garage->chooseButton)) << c.cell;
        EXPECT_EQ(skinManager->ActiveColorIndex(), c.cell);
        // The preview has moved to the tapped cell, while the stored pair is still the opening
        // one.
        EXPECT_EQ(SavedPair(), std::make_pair(0, 3));
    }
    // The prices are the settings' own.
    general->buyStandardColorPrice = 150;
    // Changed while the garage is open: the next tap on a cell already shows the new price.
    general->buyEliteColorPrice = 1500;
    Tap(2);
    EXPECT_EQ(PriceText(), "150");
    Tap(21);
    EXPECT_EQ(PriceText(), "1500");
}

TEST_F(UIGarageWindowTest, ASkinAboveThePlayersLevelIsLockedWithItsLevelAndGetsNothing)
{
    Start();
    Own(3);
    // Skin 1 needs level 2, so the test only makes sense from level 1.
    ASSERT_EQ(player->Level(), 1);
    OpenGarage();
    EXPECT_FALSE(garage->levelLockImage->activeSelf());
    EXPECT_EQ(garage->previewImage->color, garage->unlockedColor);
    // One press moves the preview from skin 0 to skin 1, which can be looked at even though it is
    // locked.
    Press(garage->transform()->Find("Card/NextButton")->gameObject()->GetComponent<Engine::UI::Button>());
    ASSERT_EQ(skinManager->ActivePreview(), 1);
    EXPECT_EQ(garage->levelLockText->text, "Need level 2");
    EXPECT_TRUE(garage->levelLockText->gameObject()->activeInHierarchy());
    EXPECT_TRUE(garage->levelLockImage->activeSelf());
    EXPECT_EQ(garage->previewImage->color, garage->lockedColor);
    EXPECT_FALSE(Shown(garage->buyButton));
    EXPECT_FALSE(Shown(garage->chooseButton));
    // Below the required level no colour is given away, so the whole palette stays locked and
    // neither buy nor choose is offered.
    for (int i = 0; i < 24; ++i) EXPECT_TRUE(Cell(i).locked) << i;
    EXPECT_FALSE(Saved().SkinIsAvailable(1));
    // Browsing to a locked skin leaves the stored pair on the last usable one.
    EXPECT_EQ(SavedPair(), std::make_pair(0, 3));
    // Tapping a cell of it stores nothing either.
    Tap(5);
    EXPECT_FALSE(Saved().SkinIsAvailable(1));
    EXPECT_EQ(SavedPair(), std::make_pair(0, 3));
    // The truck asks for level 4.
    Press(garage->transform()->Find("Card/NextButton")->gameObject()->GetComponent<Engine::UI::Button>());
    EXPECT_EQ(garage->levelLockText->text, "Need level 4");
}

TEST_F(UIGarageWindowTest, AReachedSkinGetsOneFreeColourWhenShownWhichIsSelectedAndStored)
{
    Start();
    Own(3);
    player->AddExp(player->CalcExpForNextLevel(1));
    // The level is raised before the garage opens, because the free colour is handed out when the
    // skin is shown.
    player->IncLevel();
    ASSERT_EQ(player->Level(), 2);
    OpenGarage();
    Press(garage->transform()->Find("Card/NextButton")->gameObject()->GetComponent<Engine::UI::Button>());
    ASSERT_EQ(skinManager->ActivePreview(), 1);
    EXPECT_FALSE(garage->levelLockImage->activeSelf());
    // Bit n of the mask stands for colour n.
    const int mask = Saved().GetUnlockedColors(1);
    ASSERT_NE(mask, 0);
    // Clearing the lowest set bit leaves zero only if one bit was set: 8 & 7 is 0, while 10 & 9 is
    // 8.
    EXPECT_EQ(mask & (mask - 1), 0) << "exactly one colour";
    // With a single bit set, the logarithm is its position: a mask of 8 gives colour 3.
    const int free = static_cast<int>(std::log2(mask));
    EXPECT_NE(free, 14);
    EXPECT_NE(free, 15);
    EXPECT_TRUE(Cell(free).selected());
    EXPECT_FALSE(Cell(free).locked);
    EXPECT_TRUE(Shown(garage->chooseButton));
    // The gift is stored as soon as it is shown, without pressing choose.
    EXPECT_EQ(SavedPair(), std::make_pair(1, free));
    // Browsing back onto the first skin, which lacks that colour, picks its lowest owned one.
    Press(garage->transform()->Find("Card/PrevButton")->gameObject()->GetComponent<Engine::UI::Button>());
    EXPECT_EQ(skinManager->ActivePreview(), 0);
    EXPECT_TRUE(Cell(3).selected());
    EXPECT_EQ(SavedPair(), std::make_pair(0, 3));
}

// Uses no fixture, as the draw is a static function that needs only the shared random generator.
TEST(PseudoRandomSkinTest, TheFirstThreeSkinsNeverGetColours14Or15)
{
    // A fixed seed makes the draws the same on each run.
    Engine::Random::Shared().SetSeed(11);
    // Skin 3 is the first one allowed the full palette, so it marks the limit of the exception.
    for (int skin : {0, 1, 2, 3}) {
        std::set<int> seen;
        // With 24 colours, 3000 draws make it practically certain that each allowed one turns up,
        // so a missing colour means it is excluded.
        for (int i = 0; i < 3000; ++i) seen.insert(UIGarageWindow::PseudoRandomSkin(skin));
        const bool spared = skin <= 2;
        // 24 colours less the two excluded ones leaves 22.
        EXPECT_EQ(seen.size(), spared ? 22u : 24u) << skin;
        EXPECT_EQ(seen.count(14), spared ? 0u : 1u) << skin;
        EXPECT_EQ(seen.count(15), spared ? 0u : 1u) << skin;
        // Together with the counts, the lowest and highest values show that the draws cover 0 to
        // 23 and nothing outside.
        EXPECT_EQ(*seen.begin(), 0);
        EXPECT_EQ(*seen.rbegin(), 23);
    }
}

TEST_F(UIGarageWindowTest, ClosingRestoresThePairOfTheOpeningAndChooseKeepsTheTappedOne)
{
    Start();
    // Both colours are owned, so tapping 7 stores it at once; closing then has something to undo.
    Own(3, {7});
    OpenGarage();
    Tap(7);
    EXPECT_EQ(SavedPair(), std::make_pair(0, 7));
    Press(garage->closeButton);
    EXPECT_FALSE(garage->visible);
    EXPECT_EQ(SavedPair(), std::make_pair(0, 3));
    // The previewed colour goes back along with the stored pair.
    EXPECT_EQ(skinManager->ActiveColorIndex(), 3);
    EXPECT_TRUE(ui->mainMenu->visible);
    EXPECT_TRUE(ui->mainMenuButtonsPanel->activeSelf());
    EXPECT_EQ(ui->activeMenu, ui->mainMenu);

    OpenGarage();
    EXPECT_TRUE(Cell(3).selected());
    Tap(7);
    Press(garage->chooseButton);
    EXPECT_FALSE(garage->visible);
    // Choose closes the window as well, but skips the restore.
    EXPECT_EQ(SavedPair(), std::make_pair(0, 7));
    EXPECT_TRUE(ui->mainMenu->visible);
    EXPECT_TRUE(ui->mainMenuButtonsPanel->activeSelf());

    // The manager closing its active screen also restores.
    OpenGarage();
    Tap(3);
    EXPECT_EQ(SavedPair(), std::make_pair(0, 3));
    // The pair at this opening was (0, 7), so that is what returns, not the colour 3 stored by the
    // tap.
    ui->HideActiveMenu();
    EXPECT_FALSE(garage->visible);
    EXPECT_EQ(SavedPair(), std::make_pair(0, 7));
}

TEST_F(UIGarageWindowTest, BuyingPaysTheExactPriceOwnsStoresAndReportsTheColour)
{
    Start();
    Own(3);
    OpenGarage();
    Tap(5);
    // One coin short of the standard price of 100.
    SetCoins(99);
    Press(garage->buyButton);
    // A refused purchase opens the shop and leaves coins, ownership, stored pair and salute
    // untouched.
    EXPECT_EQ(shopOpened, 1);
    EXPECT_EQ(player->CoinsCount(), 99);
    EXPECT_FALSE(Saved().SkinColorIsAvailable(0, 5));
    EXPECT_EQ(SavedPair(), std::make_pair(0, 3));
    EXPECT_FALSE(garage->unlockSalute->activeSelf());

    SetCoins(100);
    Press(garage->buyButton);
    // Still 1: the successful purchase does not call the shop.
    EXPECT_EQ(shopOpened, 1);
    EXPECT_EQ(player->CoinsCount(), 0);
    EXPECT_TRUE(Saved().SkinColorIsAvailable(0, 5));
    // Buying also makes the colour the stored one, with no separate choose.
    EXPECT_EQ(SavedPair(), std::make_pair(0, 5));
    EXPECT_FALSE(Cell(5).locked);
    EXPECT_TRUE(Shown(garage->chooseButton));
    EXPECT_FALSE(Shown(garage->buyButton));
    EXPECT_TRUE(garage->unlockSalute->activeSelf());
    // A bought colour has its own tuning record, and the zero sum is meant to show six upgrades at
    // level 0.
    const SkinTuning tuning = *Saved().GetSkinTuning(0, 5);
    EXPECT_EQ(tuning.magnet + tuning.x5 + tuning.radar + tuning.speed + tuning.rotation + tuning.zoom, 0);

    SetCoins(1000);
    // An elite colour, which takes the full 1000 coins.
    Tap(21);
    Press(garage->buyButton);
    EXPECT_EQ(player->CoinsCount(), 0);
    EXPECT_EQ(SavedPair(), std::make_pair(0, 21));
    // Chosen, the bought pair stays after the garage closes.
    Press(garage->chooseButton);
    EXPECT_EQ(SavedPair(), std::make_pair(0, 21));

    // The rarity follows the colour even when the two prices are the same.
    general->buyStandardColorPrice = general->buyEliteColorPrice;
    OpenGarage();
    SetCoins(1000);
    Tap(6);
    Press(garage->buyButton);
    EXPECT_TRUE(Saved().SkinColorIsAvailable(0, 6));

    std::vector<std::string> unlocks;
    // The log also holds events from the rest of the session, so only lines starting with
    // skin_unlock are kept, in the order of purchase.
    for (const std::string& e : Sent())
        if (e.rfind("skin_unlock", 0) == 0) unlocks.push_back(e);
    ASSERT_EQ(unlocks.size(), 3u);
    EXPECT_EQ(unlocks[0],
              R"(skin_unlock {"skin_name":"classic","skin_color_index":"5","skin_rarity":"common","unlock_type":"coins_currency"})");
    EXPECT_EQ(unlocks[1],
              R"(skin_unlock {"skin_name":"classic","skin_color_index":"21","skin_rarity":"elite","unlock_type":"coins_currency"})");
    EXPECT_EQ(unlocks[2],
              R"(skin_unlock {"skin_name":"classic","skin_color_index":"6","skin_rarity":"common","unlock_type":"coins_currency"})");
}

TEST_F(UIGarageWindowTest, DraggingThePreviewTurnsItSixtyDegreesPerHundredPixels)
{
    Start();
    Own(3);
    OpenGarage();
    CarSkinPreview* preview = skinManager->GetActivePreview();
    ASSERT_NE(preview, nullptr);
    // The preview's own spin would otherwise add to the measured angle.
    preview->rotateSpeed = 0; // only the drag turns it
    const Engine::Vector2 centre = CentreOf(garage->previewImage.Get());
    // Turns the forward axis by the preview's rotation and takes its angle around the vertical in
    // degrees: 0 along z, positive towards x.
    auto yaw = [&] {
        const Engine::Vector3 f = preview->transform()->localRotation() * Engine::Vector3(0, 0, 1);
        return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
    };
    struct Case {
        float dx;
        float turn;
    };
    // The turn runs against the drag at 0.6 degrees per pixel: 100 pixels left gives +60, 50
    // pixels left gives +30.
    for (const Case& c : {Case{-100, 60}, Case{100, -60}, Case{-50, 30}}) {
        const float before = yaw();
        MouseDown(centre);
        // The drag comes in two halves, and the full angle is expected at the end, so none of the
        // distance may be lost while the drag is being recognised.
        MouseMove(centre + Engine::Vector2(c.dx / 2, 0));
        EXPECT_FALSE(preview->isRotating);
        MouseMove(centre + Engine::Vector2(c.dx, 0));
        MouseUp(centre + Engine::Vector2(c.dx, 0));
        // The preview's own rotation is paused during the drag and must be on again after release.
        EXPECT_TRUE(preview->isRotating) << c.dx;
        float turned = yaw() - before;
        // The angle jumps at 180 degrees, so the difference is brought back into range: from 150
        // to -150 is -300 raw and 60 in truth.
        if (turned > 180) turned -= 360;
        if (turned < -180) turned += 360;
        EXPECT_NEAR(turned, c.turn, 0.01f) << c.dx;
    }
}

} // namespace
