#include "BuildModeResource.h"
#include "HalvornTools/CoreTypes.h"
#include "HalvornTools/SettingsObjects/HLVSettings.h"
#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/interface/MessageWindow.h"
#include "HalvornTools/interface/Windows.h"
#include "HalvornTools/services/Ads/AdsSettings.h"
#include "HalvornTools/services/Ads/RewardedNativeWindow.h"
#include "game/meta/Ads/AdCoinsConfig.h"
#include "game/meta/Ads/BuyCoinsForAds.h"
#include "game/meta/Ads/CarsAdCoins.h"
#include "game/meta/Ads/PebbloADS.h"
#include "game/meta/Ads/ShopWindow.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

using namespace Roadix;
using HalvornTools::GameTime;

// A 1280 x 720 screen with a window root, the coins window placed in it, and the ad service
// of a develop build (mock ads).
class ShopWindowTest : public Tests::UIFixture {
protected:
    ShopWindowTest() : UIFixture(1280, 720)
    {
        HalvornTools::RegisterCoreTypes(Reflect::Registry::Global());
        std::filesystem::create_directories(temp / "resources");
        Engine::Resources::SetDirectory(temp / "resources");
        Forget();
        Tests::UseBuildModeResource(temp / "resources", HalvornTools::BuildModeType::Develop);
        HalvornTools::UI::MessageWindow::RegisterBuiltInTemplate();
        HalvornTools::Ads::RewardedNativeWindow::RegisterBuiltInTemplate();
        windows = Engine::UI::DefaultControls::CreateUIObject("Windows", root())->AddComponent<HalvornTools::UI::Windows>();
        Engine::GameObject* ads = Engine::GameObject::Create("Ads");
        ads->AddComponent<AdCoinsConfig>();
        ads->AddComponent<PebbloADS>();
        ads->AddComponent<CarsAdCoins>();
    }
    ~ShopWindowTest() override { Forget(); }
    static void Forget()
    {
        HalvornTools::HLVSettings::ResetInstance();
        HalvornTools::BuildModeSettings::ResetInstance();
        HalvornTools::Ads::AdsSettings::ResetInstance();
    }

    // Pixels in the box (centre, half sizes) for which the test holds.
    static int Count(const Engine::Image& image, int cx, int cy, int hw, int hh,
                     const std::function<bool(const std::array<int, 4>&)>& test)
    {
        int n = 0;
        for (int y = cy - hh; y <= cy + hh; ++y)
            for (int x = cx - hw; x <= cx + hw; ++x) n += test(Pixel(image, x, y));
        return n;
    }
    static bool Dark(const std::array<int, 4>& p) { return p[0] < 90 && p[1] < 90 && p[2] < 90; }
    static bool White(const std::array<int, 4>& p) { return p[0] > 235 && p[1] > 235 && p[2] > 235; }
    void Wait(float seconds)
    {
        const float end = Engine::Time::realtimeSinceStartup() + seconds;
        while (Engine::Time::realtimeSinceStartup() < end - 1e-4f) Step(0.1f);
    }

    HalvornTools::UI::Windows* windows = nullptr;
};

TEST_F(ShopWindowTest, PicturesOfTheCoinsWindowAndItsAdUnderWay)
{
    OpenWindow();
    const Engine::Color background(0.12f, 0.35f, 0.25f, 1.0f);
    ShopWindow* shop = ShopWindow::CreateInScene();
    ASSERT_NE(shop, nullptr);
    EXPECT_FALSE(shop->shown());
    EXPECT_EQ(ShopWindow::Show(), shop);
    DrawFrame(background);
    const Engine::Image offer = DrawFrame(background);
    KeepPicture(offer, "shop_window.png");
    // The screen around the card is dimmed; the card is light.
    const auto dim = Pixel(offer, 100, 100);
    EXPECT_LT(dim[1], 60);
    EXPECT_GT(dim[1], dim[0]);
    EXPECT_GT(Pixel(offer, 400, 520)[0], 235);
    // The coin, gold, left of the middle; its amount in dark figures to its right.
    const auto coin = Pixel(offer, 540, 405);
    EXPECT_GT(coin[0], 230);
    EXPECT_NEAR(coin[1], 199, 25);
    EXPECT_LT(coin[2], 80);
    EXPECT_GT(Count(offer, 700, 405, 70, 40, Dark), 400);
    // The title at the top and the line of the offer below the coin.
    EXPECT_GT(Count(offer, 640, 523, 80, 25, Dark), 100);
    EXPECT_GT(Count(offer, 640, 300, 250, 15, [](const auto& p) { return p[0] < 160 && p[2] < 170; }), 300);
    // The green ad button at the bottom with its white label, the grey close corner.
    const auto green = Pixel(offer, 530, 205);
    EXPECT_GT(green[1], 160);
    EXPECT_LT(green[0], 80);
    EXPECT_LT(green[2], 110);
    EXPECT_GT(Count(offer, 640, 205, 70, 15, White), 80);
    const auto close = Pixel(offer, 892, 552);
    EXPECT_NEAR(close[0], 219, 12);
    EXPECT_NEAR(close[2], 230, 12);

    // Pressed: the ad is on its way (the mock waits for its network), the button says so.
    Wait(0.6f);
    auto* buy = shop->gameObject()->GetComponentInChildren<BuyCoinsForAds>();
    Click(CentreOf(buy->button.Get()));
    EXPECT_TRUE(buy->inProgress->activeSelf());
    DrawFrame(background);
    const Engine::Image waiting = DrawFrame(background);
    KeepPicture(waiting, "shop_window_waiting.png");
    const auto grey = Pixel(waiting, 530, 205);
    EXPECT_NEAR(grey[0], 158, 12);
    EXPECT_NEAR(grey[1], 163, 12);
    EXPECT_GT(Count(waiting, 640, 205, 70, 15, White), 80);
    // The ad closes without its reward: the button is back.
    Wait(0.6f);
    auto* dialog = Engine::Object::FindObjectOfType<HalvornTools::Ads::RewardedNativeWindow>();
    ASSERT_NE(dialog, nullptr);
    dialog->OnFailInstantlyPressed();
    Step();
    EXPECT_FALSE(buy->inProgress->activeSelf());
    EXPECT_TRUE(shop->shown());
}

TEST_F(ShopWindowTest, ClosingResumesAGamePausedForItAndLeavesARunningOneAlone)
{
    ShopWindow* shop = ShopWindow::Show();
    ASSERT_NE(shop, nullptr);
    for (const bool paused : {true, false}) {
        SCOPED_TRACE(paused);
        GameTime::SetPause(paused);
        ShopWindow::Show();
        EXPECT_TRUE(shop->shown());
        Click(CentreOf(shop->close.Get()));
        EXPECT_FALSE(shop->shown());
        EXPECT_FALSE(GameTime::paused());
        EXPECT_FLOAT_EQ(Engine::Time::timeScale(), 1);
    }
}

TEST_F(ShopWindowTest, ShowingOpensTheOneWindowOfTheScene)
{
    ShopWindow* shop = ShopWindow::CreateInScene();
    EXPECT_EQ(ShopWindow::Show(), shop);
    EXPECT_TRUE(shop->shown());
    EXPECT_EQ(ShopWindow::CreateInScene(), shop);
    EXPECT_EQ(windows->windows.size(), 1u);
}

TEST_F(ShopWindowTest, WithoutAWindowRootThereIsNoWindowAndTheErrorIsLogged)
{
    Engine::Object::DestroyImmediate(windows->gameObject());
    EXPECT_EQ(ShopWindow::Show(), nullptr);
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 1);
}

} // namespace
