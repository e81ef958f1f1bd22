#include "GameWindowFixture.h"

#include "HalvornTools/CoreFixture.h"
#include "game/arena/Game/ArenaSeed.h"
#include "game/arena/Game/GameManager.h"
#include "game/meta/CarRoot.h"
#include "game/meta/ChestController.h"
#include "game/meta/Quests/UIBaseQuest.h"
#include "game/meta/Quests/UIQuestManager.h"
#include "game/meta/Screens/ChestScreens.h"
#include "game/meta/Screens/UIMainMenu.h"
#include "game/meta/Screens/UIManager.h"
#include "game/meta/Screens/UIRewardWindow.h"
#include "game/meta/Screens/UISelectGameModeWindow.h"
#include "game/meta/Screens/UIChestButton.h"
#include "game/meta/Screens/UIChestWindow.h"
#include "game/meta/Screens/UIQuestChestButton.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/sdl/Application.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/Window.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/notifications/LocalDateTime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// The whole game: the chests on the main menu and the match's quest card in the HUD, on a
// local wall clock that stands still.
class QuestsFrameTest : public Tests::GameWindowFixture {
protected:
    QuestsFrameTest()
    {
        Engine::Application::SetLocalClock([] { return Sdk::Notifications::LocalDateTime::FromParts(2026, 12, 29, 10).ticks; });
    }
    ~QuestsFrameTest() override { Engine::Application::SetLocalClock({}); }

    // The frame's pixel at a rect's point given in its own local units, y up from its centre.
    std::array<int, 3> PixelOf(const Engine::Component* control, Engine::Vector2 offset) const
    {
        const auto corners = Engine::UI::RectTransform::Of(control->gameObject())->GetWorldCorners();
        const float x = (corners[0].x + corners[2].x) / 2 + offset.x;
        const float y = (corners[0].y + corners[2].y) / 2 + offset.y;
        const Engine::Image frame = window->LastFrame();
        const std::uint8_t* p = frame.At(static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
        return p ? std::array<int, 3>{p[0], p[1], p[2]} : std::array<int, 3>{-1, -1, -1};
    }

};

TEST_F(QuestsFrameTest, TheFreeChestFromTheMainMenuThenAMatchWithTheFirstQuest)
{
    using Roadix::UIMenuBase;
    Frames(30);
    auto* ui = Engine::Object::FindObjectOfType<Roadix::UIManager>();
    auto* quests = Engine::Object::FindObjectOfType<Roadix::UIQuestManager>(true);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(quests, nullptr);
    ASSERT_TRUE(ui->mainMenu->visible);
    EXPECT_EQ(quests->currentQuest(), nullptr) << "no quest before a match";
    Roadix::UIChestButton* freeChest = ui->returnBonusButton;
    ASSERT_NE(freeChest, nullptr);
    EXPECT_TRUE(freeChest->gameObject()->activeInHierarchy());
    EXPECT_TRUE(freeChest->claimNowText->gameObject()->activeSelf());
    EXPECT_FALSE(ui->questChestButton->gameObject()->activeSelf());
    Shot("main-menu-with-chests.png");
    // The button's dark face beside its chest.
    const auto face = PixelOf(freeChest, {-62, -50});
    EXPECT_LT(face[0] + face[1] + face[2], 200) << "darker than the menu behind it";

    // The free chest: its window, then the reward window, then the menu again.
    ASSERT_TRUE(UIMenuBase::Press(freeChest->chestButton.Get()));
    ASSERT_TRUE(ui->chestWindow->visible);
    EXPECT_EQ(ui->activeMenu, ui->chestWindow);
    Frames(2);
    Shot("chest-window-in-game.png");
    const auto open = PixelOf(ui->chestWindow->openButton.Get(), {-100, 0});
    EXPECT_GT(open[1], 150);
    EXPECT_LT(open[0], 120);
    // Enter opens the chest, as its default button.
    Engine::Input::Current().BeginFrame();
    SDL_Event enter{};
    enter.type = SDL_KEYDOWN;
    enter.key.keysym.sym = SDLK_RETURN;
    Engine::Input::Current().Feed(enter);
    Step();
    EXPECT_FALSE(ui->chestWindow->visible);
    ASSERT_TRUE(ui->rewardWindow->visible);
    EXPECT_EQ(ui->rewardWindow->rewardAmountText->text, "You got a reward 50 coins!");
    EXPECT_FALSE(Roadix::CarRoot::instance()->chest->freeAvailable());
    Frames(2);
    Shot("reward-window-in-game.png");
    ASSERT_TRUE(UIMenuBase::Press(ui->rewardWindow->noThanksButton.Get()));
    ASSERT_TRUE(ui->mainMenu->visible);
    Frames(2);
    EXPECT_FALSE(freeChest->claimNowText->gameObject()->activeSelf());
    EXPECT_EQ(freeChest->remainingTime->text, "1 d");

    // A match: the first quest of the run, index 0, its clock running from the spawn.
    ASSERT_TRUE(UIMenuBase::Press(ui->mainMenu->defaultButton.Get()));
    ASSERT_TRUE(UIMenuBase::Press(ui->selectGameModeWindow->infinityModeButton.Get()));
    ASSERT_NE(Roadix::GameManager::instance()->playerCar(), nullptr);
    // Just over a second: the undriven car must not reach the border yet.
    Frames(64);
    ASSERT_NE(Roadix::GameManager::instance()->playerCar(), nullptr);
    Roadix::UIBaseQuest* quest = quests->currentQuest();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quests->activeQuestIndex, 0);
    EXPECT_TRUE(quest->gameObject()->activeInHierarchy());
    EXPECT_EQ(quest->captionText->text, "Collect 1000 parts");
    EXPECT_TRUE(quest->isStarted);
    EXPECT_EQ(quest->timeLeftText->text, "08:59");
    EXPECT_FALSE(freeChest->gameObject()->activeInHierarchy()) << "the chests stay on the menu";
    Shot("quest-card.png");
    // The card's dark face left of its caption, and the time ring's gold at its top.
    const auto card = PixelOf(quest, {-155, 0});
    EXPECT_LT(card[0] + card[1] + card[2], 150);
    const auto ring = PixelOf(quest->circleProgressBar.Get(), {0, 29});
    EXPECT_GT(ring[0], 200);
    EXPECT_GT(ring[1], 150);
    EXPECT_LT(ring[2], 120);
}

} // namespace
