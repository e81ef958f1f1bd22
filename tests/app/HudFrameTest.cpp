#include "GameWindowFixture.h"

#include "game/arena/Game/GameManager.h"
#include "game/arena/Settings/OptimizationSettings.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/Hud/SpeedPowerUpIconView.h"
#include "game/meta/Hud/UIInGamePushManager.h"
#include "game/meta/Hud/UIScoreboard.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Screens/UILastChanceMenu.h"
#include "game/meta/Screens/UIMainMenu.h"
#include "game/meta/Screens/UIManager.h"
#include "game/meta/Screens/UISelectGameModeWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace Roadix;

// The whole game: a match with its scoreboard, a notice line and a booster icon, then the
// second chance over it.
class HudFrameTest : public Tests::GameWindowFixture {
protected:
    // Pixels of the last frame inside a rect that pass the test.
    int Count(const Engine::Component* control, const std::function<bool(const std::uint8_t*)>& test) const
    {
        const Engine::Image frame = window->LastFrame();
        const auto corners = Engine::UI::RectTransform::Of(control->gameObject())->GetWorldCorners();
        int found = 0;
        for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y)
            for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x)
                if (const std::uint8_t* p = frame.At(x, kHeight - 1 - y); p && test(p)) ++found;
        return found;
    }
    static bool White(const std::uint8_t* p) { return p[0] > 220 && p[1] > 220 && p[2] > 220; }
    static bool Yellow(const std::uint8_t* p) { return p[0] > 200 && p[1] > 190 && p[2] < 90; }
};

TEST_F(HudFrameTest, AMatchShowsTheScoreboardWithThePlayersRowTheNoticeAndTheBoosterIcon)
{
    Frames(30);
    auto* ui = Engine::Object::FindObjectOfType<UIManager>();
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(UIMenuBase::Press(ui->mainMenu->defaultButton.Get()));
    ASSERT_TRUE(UIMenuBase::Press(ui->selectGameModeWindow->infinityModeButton.Get()));
    GameManager* manager = GameManager::instance();
    ASSERT_NE(manager->playerCar(), nullptr);
    // The pictures are of a running match: nothing ends the player's car.
    manager->playerCar()->immortalTime = 1000;
    auto* settings = Engine::Object::FindObjectOfType<Settings>();
    ASSERT_NE(settings, nullptr);
    settings->optimizationSettings->disableCollisionEngine = true;
    Frames(180);
    ASSERT_NE(manager->playerCar(), nullptr);

    UIScoreboard* board = ui->scoreboard;
    ASSERT_TRUE(board->gameObject()->activeInHierarchy());
    ASSERT_GE(manager->carsList().size(), static_cast<std::size_t>(UIScoreboard::kRows));
    // Every row holds a car; the player's row is the yellow one at the player's place.
    int playerRow = -1;
    for (int row = 0; row < UIScoreboard::kRows; ++row) {
        const Engine::UI::Text& name = *board->nicknames[static_cast<std::size_t>(row)];
        EXPECT_EQ(name.text.substr(0, 3), UIScoreboard::AddCharsBefore(row + 1, 2, ' ') + " ") << row;
        EXPECT_FALSE(board->scores[static_cast<std::size_t>(row)]->text.empty()) << row;
        if (name.text.find("Player") != std::string::npos) playerRow = row;
    }
    ASSERT_NE(playerRow, -1) << "the player's row is on the board";
    const int place = board->GetMyPlace() + 1;
    EXPECT_EQ(playerRow, std::min(place, UIScoreboard::kRows) - 1);
    EXPECT_EQ(ui->playerMeta->PlayerPlace(), place);

    ui->ShowInGamePush(0, 2);
    ui->ShowPowerUpIcon(PowerUpIcon::Speed, 10);
    Frames(2);
    Shot("hud-match.png");
    // Yellow letters in the player's row, white ones in another row.
    EXPECT_GT(Count(board->nicknames[static_cast<std::size_t>(playerRow)].Get(), Yellow), 30);
    const int otherRow = playerRow == 0 ? 1 : 0;
    EXPECT_GT(Count(board->nicknames[static_cast<std::size_t>(otherRow)].Get(), White), 30);
    EXPECT_EQ(Count(board->nicknames[static_cast<std::size_t>(otherRow)].Get(), Yellow), 0);
    // The board lies under the minimap, in the top-right corner.
    const auto corners = Engine::UI::RectTransform::Of(board->gameObject())->GetWorldCorners();
    EXPECT_GT(corners[0].x, kWidth / 2.0f);
    EXPECT_GT(corners[2].y, kHeight / 2.0f);
    // The coin's line at the top, white on the arena; the speed icon's orange disc at the bottom.
    auto* push = Engine::Object::FindObjectOfType<UIInGamePushManager>();
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->text->text, "+2 coins");
    EXPECT_GT(Count(push->text.Get(), White), 50);
    EXPECT_GT(Count(push->icon.Get(), [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 140 && p[2] < 80; }), 200);
    SpeedPowerUpIconView* speed = SpeedPowerUpIconView::instance().Get();
    ASSERT_NE(speed, nullptr);
    EXPECT_TRUE(speed->isShow);
    EXPECT_GT(Count(speed, [](const std::uint8_t* p) { return p[0] > 200 && p[1] > 110 && p[1] < 170 && p[2] < 60; }), 500);
    EXPECT_LT(Engine::UI::RectTransform::Of(speed->gameObject())->GetWorldCorners()[2].y, kHeight / 4.0f);

    // The player's death: the second chance over the match, without the board.
    Car* car = manager->playerCar();
    car->immortalTime = 0;
    car->Die(nullptr);
    Frames(3);
    ASSERT_TRUE(ui->lastChanceWindow->visible);
    Shot("hud-last-chance.png");
    EXPECT_FALSE(board->gameObject()->activeInHierarchy());
    EXPECT_FALSE(speed->isShow);
}

} // namespace
