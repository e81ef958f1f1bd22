#include "GameWindowFixture.h"
#include "app/GameSetup.h"

#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/debug/DebugPanelSettings.h"
#include "HalvornTools/services/PushNotifications/PushNotificationsManager.h"
#include "game/arena/Camera/PlayerCamera.h"
#include "game/arena/Game/ArenaSeed.h"
#include "game/arena/Game/GameManager.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/Notifications/CarsNotifications.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Template.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

class ArenaFrameTest : public Tests::GameWindowFixture {};

TEST_F(ArenaFrameTest, TheBackgroundGameThenAMatchStartedFromTheMenuByKeys)
{
    Frames(30);
    Roadix::GameManager* manager = Roadix::GameManager::instance();
    ASSERT_NE(manager, nullptr);
    Shot("arena-background.png");

    // Enter on the main menu opens the mode selection; Enter there starts the endless match.
    for (int press = 0; press < 2; ++press) {
        Engine::Input::Current().BeginFrame();
        SDL_Event enter{};
        enter.type = SDL_KEYDOWN;
        enter.key.keysym.sym = SDLK_RETURN;
        Engine::Input::Current().Feed(enter);
        Step();
        Engine::Input::Current().BeginFrame();
        enter.type = SDL_KEYUP;
        Engine::Input::Current().Feed(enter);
        Step();
    }
    Roadix::Car* player = manager->playerCar();
    ASSERT_NE(player, nullptr);
    // The car drives straight without a hand on the stick; stopped, it cannot reach a border.
    Roadix::Settings::instance()->optimizationSettings->stopAllMotions = true;
    Frames(90);
    Shot("arena-match.png");
    ASSERT_EQ(manager->playerCar(), player);

    // The camera follows the player's car: it is drawn near the middle of the screen, in its
    // colour, against the olive ground.
    const Engine::Image frame = window->LastFrame();
    const Engine::Vector3 onScreen = Engine::Camera::main()->WorldToScreenPoint(player->GetPosition());
    EXPECT_NEAR(onScreen.x, kWidth / 2.0f, kWidth * 0.1f);
    EXPECT_NEAR(onScreen.y, kHeight / 2.0f, kHeight * 0.1f);
    const Engine::Color paint = player->color;
    int painted = 0;
    for (int dy = -12; dy <= 12; ++dy)
        for (int dx = -12; dx <= 12; ++dx) {
            const std::uint8_t* p = frame.At(static_cast<int>(onScreen.x) + dx, kHeight - static_cast<int>(onScreen.y) + dy);
            if (!p) continue;
            const bool near = std::abs(p[0] - paint.r * 255) < 40 && std::abs(p[1] - paint.g * 255) < 40 &&
                              std::abs(p[2] - paint.b * 255) < 40;
            if (near) ++painted;
        }
    EXPECT_GT(painted, 20);

    // The minimap's dark frame in the top-right corner, under the play and pause button.
    const std::uint8_t* frameEdge = frame.At(kWidth - 15, 78);
    ASSERT_NE(frameEdge, nullptr);
    EXPECT_LT(frameEdge[0] + frameEdge[1] + frameEdge[2], 200);
    // No screen is shown while the player drives; the frame draws a bounded amount.
    EXPECT_GT(window->renderer().frameStats().triangles, 1000);
}

TEST_F(ArenaFrameTest, TheSceneSchedulesTheReturnNotificationAndListsTheGamesDebugPage)
{
    Frames(2);
    using HalvornTools::PushNotifications::PushNotificationsManager;
    PushNotificationsManager* service = PushNotificationsManager::instance();
    ASSERT_NE(service, nullptr);
    ASSERT_TRUE(Roadix::CarsNotifications::instance());
    ASSERT_EQ(service->configs.size(), 1u);
    EXPECT_EQ(service->configs[0].configId, "after_game_time");
    ASSERT_EQ(PushNotificationsManager::manager()->scheduled().size(), 1u);
    EXPECT_EQ(PushNotificationsManager::manager()->scheduled()[0].notification.deliveryTime,
              Roadix::CarsNotifications::CalcAfterTimeToPlayDate());

    const auto& items = HalvornTools::DebugTools::DebugPanelSettings::instance().itemViews;
    EXPECT_NE(std::find(items.begin(), items.end(), "CarsDebugPanel"), items.end());
    EXPECT_NE(Engine::Templates::Find("CarsDebugPanel"), nullptr);
}

} // namespace
