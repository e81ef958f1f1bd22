/*
 * Plays the free chest and the quest chest from button to chest window to reward window, with real
 * clicks on drawn screens. The constructor wires settings, player meta, skins and root by hand
 * before the screens are created over them. Two kinds of time are in use: Wait moves the wall
 * clock that the chests count by, and steps run the frames that animate and credit coins. Checks
 * read the texts, the coin balance and single pixels of the drawn frame.
 */
#include "HalvornTools/ECSGame/Player/Money/MoneySoakEffect.h"
#include "HalvornTools/Utils/UtilsNumbers.h"
#include "HalvornTools/interface/Effects/TweenShake.h"
#include "HalvornTools/services/Ads/AdsFixture.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/CarRoot.h"
#include "game/meta/ChestController.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/QuestChestController.h"
#include "game/meta/Quests/QuestsSettings.h"
#include "game/meta/Screens/ChestScreens.h"
#include "game/meta/Screens/UIChestButton.h"
#include "game/meta/Screens/UIChestWindow.h"
#include "game/meta/Screens/UIQuestChestButton.h"
#include "game/meta/Screens/UIQuestChestWindow.h"
#include "game/meta/Screens/UIRewardWindow.h"
#include "game/meta/Skins/SkinCatalogue.h"
#include "game/meta/Skins/SkinManager.h"
#include "platform/engine/sdl/Application.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/notifications/LocalDateTime.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace Roadix;
using HalvornTools::BuildModeType;

// The chests' buttons and windows on a 1280 x 720 screen over the meta game, with a local wall
// clock of the test's own and the test build's ads (a rewarded request is earned at once).
class ChestScreensTest : public Tests::AdsFixture {
protected:
    ChestScreensTest()
    {
        CarRoot::RegisterTypes(Reflect::Registry::Global());
        // Comes before the root and the chests are made, so they read the test's time from the
        // start. The lambda points into this object and is cleared in the destructor.
        Engine::Application::SetLocalClock([this] { return now; });
        UseBuildMode(BuildModeType::Test);
        CreateService();
        settings = Settings::CreateSceneObject();
        settings->gameObject()->AddComponent<QuestsSettings>();
        Engine::GameObject::Create("MoneySoak")->AddComponent<HalvornTools::ECSGame::Player::Money::MoneySoakEffect>();
        meta = std::make_unique<PlayerMeta>(settings);
        skins = Engine::GameObject::Create("Skins")->AddComponent<SkinManager>();
        skins->skins = SkinCatalogue::Default();
        skins->colorRepository = UIGarageColorRepository::Default();
        skins->playerMeta = meta.get();
        rootObject = Engine::GameObject::Create("CarRoot");
        // The root stays inactive while its two dependencies are filled in, so it does not become
        // active until both are set.
        rootObject->SetActive(false);
        carRoot = rootObject->AddComponent<CarRoot>();
        carRoot->DI_playerMeta = meta.get();
        carRoot->DI_skinManager = skins;
        rootObject->SetActive(true);
        // Runs once the catalogue, the colours and the player meta are assigned and the root is
        // active; the screens follow after that.
        skins->Init();
        screens = ChestScreens::Create(root(), root());
        OpenWindow();
        Frame();
    }
    ~ChestScreensTest() override { Engine::Application::SetLocalClock({}); }

    void TearDown() override
    {
        // Destroyed here, ahead of the base teardown and while the player meta it points to still
        // exists; that member is freed only with the fixture.
        Engine::Object::DestroyImmediate(rootObject);
        AdsFixture::TearDown();
    }

    // The last drawn frame, written when pictures are asked for.
    void Shot(const std::string& name)
    {
        const char* dir = std::getenv("ROADIX_SHOTS_DIR");
        // Without a directory in the environment no picture is written, and the tests check the
        // same things either way.
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(window->SaveScreenshot((std::filesystem::path(dir) / name).string()));
    }

    // A pixel of a control's face, and whether it is near a colour.
    std::array<int, 4> PixelAt(const Engine::Image& frame, const Engine::Component* control) const
    {
        // Left of the centre, clear of the label.
        const Engine::Vector2 at = CentreOf(control) + Engine::Vector2(-100, 0);
        return Pixel(frame, static_cast<int>(at.x), static_cast<int>(at.y));
    }
    static bool Near(const std::array<int, 4>& pixel, Engine::Color color, int tolerance = 30)
    {
        // Colour parts run from 0 to 1 and pixels from 0 to 255, hence the factor. Each of the
        // three channels must be within the tolerance; alpha is not compared.
        return std::abs(pixel[0] - color.r * 255) < tolerance && std::abs(pixel[1] - color.g * 255) < tolerance &&
               std::abs(pixel[2] - color.b * 255) < tolerance;
    }
    static Engine::Color ColourOf(Engine::UI::Button* button)
    {
        // Reads the tint of the button's own image, so the pixel checks keep working when a button
        // gets another colour.
        return button->gameObject()->GetComponent<Engine::UI::Image>()->color;
    }

    // Moves only the clock and runs no frame, so a caller needs Frame or a click before the
    // controls show the new time.
    void Wait(double seconds) { now += static_cast<std::int64_t>(seconds * 10'000'000.0); }
    // Runs 8 s in steps of 0.1 s, giving the coins time to arrive before the balance is read.
    void Soak() { Step(0.1f, 80); }

    // Ticks of 100 ns. The value is in place before the constructor body hands out the clock that
    // reads it.
    std::int64_t now = Sdk::Notifications::LocalDateTime::FromParts(2026, 12, 29, 10, 0, 0).ticks;
    Settings* settings = nullptr;
    std::unique_ptr<PlayerMeta> meta;
    SkinManager* skins = nullptr;
    Engine::GameObject* rootObject = nullptr;
    CarRoot* carRoot = nullptr;
    ChestScreens* screens = nullptr;
    Tests::LogCapture logs;
};

TEST_F(ChestScreensTest, TheFreeChestLeadsToARewardOf50CreditedAs100AndAnAdDoublesIt)
{
    UIChestButton* button = screens->returnBonusButton.Get();
    UIChestWindow* window = screens->chestWindow.Get();
    UIRewardWindow* reward = screens->rewardWindow.Get();
    // At the first launch the button shakes and offers the claim.
    EXPECT_TRUE(button->claimNowText->gameObject()->activeSelf());
    EXPECT_FALSE(button->remainingTime->gameObject()->activeSelf());
    EXPECT_TRUE(button->tweenShake->enabled);
    Engine::Image menu = DrawFrame();
    Shot("chest-buttons.png");
    // The chest drawn on the button, in its wood.
    const Engine::Vector2 onButton = CentreOf(button) + Engine::Vector2(20, 5);
    EXPECT_TRUE(Near(Pixel(menu, static_cast<int>(onButton.x), static_cast<int>(onButton.y)),
                     Engine::Color(0.62f, 0.4f, 0.22f, 1)));
    EXPECT_FALSE(screens->questChestButton->gameObject()->activeSelf()) << "no quest chest yet";

    Click(CentreOf(button));
    ASSERT_TRUE(window->visible);
    Engine::Image chest = DrawFrame();
    Shot("chest-window.png");
    EXPECT_TRUE(Near(PixelAt(chest, window->openButton.Get()), ColourOf(window->openButton.Get())));
    // The card is light, the dimmed arena around it dark.
    EXPECT_GT(Pixel(chest, 640 - 280, 360 + 150)[0], 230);
    EXPECT_LT(Pixel(chest, 100, 600)[0], 110);

    Click(CentreOf(window->openButton.Get()));
    EXPECT_FALSE(window->visible);
    ASSERT_TRUE(reward->visible);
    EXPECT_EQ(reward->rewardAmountText->text, "You got a reward 50 coins!");
    Soak();
    // The text promises 50 but the credit is doubled on its way into the balance, as for any coins
    // added through the meta.
    EXPECT_EQ(meta->CoinsCount(), 100);
    Engine::Image rewardShot = DrawFrame();
    Shot("reward-window.png");
    EXPECT_TRUE(Near(PixelAt(rewardShot, reward->adButton.Get()), ColourOf(reward->adButton.Get())));

    Click(CentreOf(reward->adButton.Get()));
    // The ad's reward is handled over the next frames, so a few must pass before the window is
    // seen to close.
    Step(0.1f, 3);
    EXPECT_FALSE(reward->visible);
    Soak();
    // The ad credits the reward once more: 100 + 2 * 50 = 200.
    EXPECT_EQ(meta->CoinsCount(), 200);

    // A second after the claim the button counts down and a tap does nothing.
    Wait(1);
    Frame();
    EXPECT_FALSE(button->claimNowText->gameObject()->activeSelf());
    EXPECT_TRUE(button->remainingTime->gameObject()->activeSelf());
    EXPECT_FALSE(button->tweenShake->enabled);
    // The wall clock has not moved since the claim except for this one second, so a wait of 24 h
    // shows one second less.
    EXPECT_EQ(button->remainingTime->text, "23 h 59 m 59 s");
    // The chest window staying hidden is what proves the tap was ignored while the countdown runs.
    Click(CentreOf(button));
    EXPECT_FALSE(window->visible);
    DrawFrame();
    Shot("chest-buttons-waiting.png");
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 0);
}

TEST_F(ChestScreensTest, TheQuestChestWindowShowsTheLockAnAdOpensItAndOpeningCreditsTwiceTheReward)
{
    carRoot->questChest->QuestComplete();
    screens->questChestButton->gameObject()->SetActive(true); // as the quest manager does
    // Ten minutes of a three-hour lock go by, which leaves the 2 h 50 m expected in the window.
    Wait(600);
    Frame();
    UIQuestChestWindow* window = screens->questChestWindow.Get();
    UIRewardWindow* reward = screens->rewardWindow.Get();
    Click(CentreOf(screens->questChestButton.Get()));
    ASSERT_TRUE(window->visible);
    EXPECT_TRUE(window->lockedParent->activeSelf());
    EXPECT_FALSE(window->unlockedParent->activeSelf());
    EXPECT_EQ(window->timeRemainderText->text, "2 h 50 m");
    Engine::Image locked = DrawFrame();
    Shot("quest-chest-locked.png");
    EXPECT_TRUE(Near(PixelAt(locked, window->adButton.Get()), ColourOf(window->adButton.Get())));

    Click(CentreOf(window->adButton.Get()));
    Step(0.1f, 3);
    // The ad lifts the lock at once, although the wall clock still stands at ten minutes; the
    // window swaps its locked part for the unlocked one while it stays open.
    EXPECT_TRUE(carRoot->questChest->canBeOpen());
    EXPECT_FALSE(window->lockedParent->activeSelf());
    EXPECT_TRUE(window->unlockedParent->activeSelf());
    Engine::Image open = DrawFrame();
    Shot("quest-chest-open.png");
    EXPECT_TRUE(Near(PixelAt(open, window->openButton.Get()), ColourOf(window->openButton.Get())));

    Click(CentreOf(window->openButton.Get()));
    EXPECT_FALSE(window->visible);
    ASSERT_TRUE(reward->visible);
    EXPECT_EQ(reward->rewardAmountText->text, "You got a reward 100 coins!");
    // The button is checked a frame after the chest was opened, leaving the screens an update in
    // which to hide it.
    Frame();
    EXPECT_FALSE(screens->questChestButton->gameObject()->activeSelf());
    // Refused: nothing more is credited.
    Click(CentreOf(reward->noThanksButton.Get()));
    EXPECT_FALSE(reward->visible);
    Soak();
    // Opening the chest alone gives 2 * 100 = 200. An ad would have added another 200, so this
    // figure shows that refusing credits nothing.
    EXPECT_EQ(meta->CoinsCount(), 200);
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 0);
}

} // namespace
