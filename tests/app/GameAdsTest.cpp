/*
 * Two tests of the coins shop on the set-up game, with no window behind it: the fixture states the
 * screen and input sizes by hand and clears them again afterwards. The first test invokes the
 * buttons' handlers directly and follows one purchase from the shop through the mock ad to the
 * coins paid out. The second feeds SDL mouse events through the input layer, so it also shows
 * which control receives a click. In both, SetUpGame and a Step come before the lookups of the
 * shop and its opener.
 */
#include "app/GameSetup.h"

#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/interface/Windows.h"
#include "HalvornTools/services/Ads/RewardedNativeWindow.h"
#include "game/meta/Ads/BuyCoinsForAds.h"
#include "game/meta/Ads/PebbloADS.h"
#include "game/meta/Ads/ShopWindow.h"
#include "game/meta/CarMoney.h"
#include "game/meta/CarRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "game/arena/Game/GameManager.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"

#include <SDL.h>

#include <gtest/gtest.h>

namespace {

using namespace Roadix;

class GameAdsTest : public Tests::CoreFixture {
protected:
    GameAdsTest()
    {
        Engine::Screen::ResetForTests();
        Engine::Screen::SetSizeWithoutWindow(1280, 720);
        Engine::Input::Current().Reset();
        // Has to agree with the screen size above, since Click turns y over against the same 720.
        Engine::Input::Current().SetScreenSize(1280, 720);
        Engine::Input::Current().SetTouchSupported(false);
    }
    ~GameAdsTest() override
    {
        Engine::Input::Current().Reset();
        Engine::Input::Current().SetTouchSupported(std::nullopt);
        Engine::Screen::ResetForTests();
    }

    // Press and release of the left button at a point (bottom-left pixels): two frames.
    void Click(Engine::Vector2 at)
    {
        // Down and up get a frame apiece, with the pointer moved to the spot first in both, so the
        // press is handled in one Step and the release in the next.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event motion{};
            motion.type = SDL_MOUSEMOTION;
            motion.motion.x = static_cast<int>(at.x);
            // SDL counts y down from the top: the point (640, 480) is sent as (640, 240).
            motion.motion.y = 720 - static_cast<int>(at.y);
            SDL_Event button{};
            button.type = type;
            button.button.x = motion.motion.x;
            button.button.y = motion.motion.y;
            button.button.button = SDL_BUTTON_LEFT;
            Engine::Input::Current().BeginFrame();
            Engine::Input::Current().Feed(motion);
            Engine::Input::Current().Feed(button);
            Step();
        }
    }
    static Engine::Vector2 CentreOf(const Engine::Component* component)
    {
        // Corners 0 and 2 lie on a diagonal, so their mean is the centre.
        const auto corners = Engine::UI::RectTransform::Of(component->gameObject())->GetWorldCorners();
        return Engine::Vector2((corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f);
    }
    void Wait(float seconds)
    {
        // The 1e-4 slack below keeps float rounding from adding a step: 0.6 s is meant to take six
        // steps of 0.1.
        const float end = Engine::Time::realtimeSinceStartup() + seconds;
        while (Engine::Time::realtimeSinceStartup() < end - 1e-4f) Step(0.1f);
    }
};

TEST_F(GameAdsTest, TheGamesCoinsButtonOpensTheShopWhoseAdPaysTheCoins)
{
    Roadix::SetUpGame(runtime());
    Step();
    EXPECT_NE(dynamic_cast<PebbloADS*>(HalvornTools::Ads::AdsManager<>::instance().Get()), nullptr);
    ShopWindow* shop = HalvornTools::UI::Window::Get<ShopWindow>();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->shown());
    Engine::GameObject* opener = Engine::GameObject::Find("CoinsButton");
    ASSERT_NE(opener, nullptr);
    opener->GetComponent<Engine::UI::Button>()->onClick.Invoke();
    EXPECT_TRUE(shop->shown());

    // A develop build shows the mock ad once its network delay is over.
    Wait(0.6f);
    auto* buy = shop->gameObject()->GetComponentInChildren<BuyCoinsForAds>();
    ASSERT_NE(buy, nullptr);
    buy->button->onClick.Invoke();
    Wait(0.6f);
    auto* ad = Engine::Object::FindObjectOfType<HalvornTools::Ads::RewardedNativeWindow>();
    ASSERT_NE(ad, nullptr);
    ad->OnCompleteInstantlyPressed();
    Wait(5);
    EXPECT_DOUBLE_EQ(CarRoot::instance()->playerMoney->amount(), 100);
    EXPECT_FALSE(buy->inProgress->activeSelf());
}

TEST_F(GameAdsTest, ClicksOnTheCoinsButtonAndTheShopStayTheirsAndStartNoMatch)
{
    Roadix::SetUpGame(runtime());
    Step();
    Step();
    auto* opener = Engine::GameObject::Find("CoinsButton")->GetComponent<Engine::UI::Button>();
    ShopWindow* shop = HalvornTools::UI::Window::Get<ShopWindow>();
    ASSERT_NE(opener, nullptr);
    ASSERT_NE(shop, nullptr);
    Click(CentreOf(opener));
    EXPECT_TRUE(shop->shown());
    // The card's empty middle, then its close corner.
    Click(Engine::Vector2(640, 480));
    EXPECT_TRUE(shop->shown());
    Click(CentreOf(shop->close.Get()));
    EXPECT_FALSE(shop->shown());
    GameManager* manager = GameManager::instance();
    ASSERT_NE(manager, nullptr);
    // No player car means that none of the three clicks above got through to start a match.
    EXPECT_EQ(manager->playerCar(), nullptr);
    // The main menu is what starts a match, not a click behind the shop.
    EXPECT_TRUE(manager->carsList().size() > 0);
}

} // namespace
