#include "app/GameSetup.h"

#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/interface/Windows.h"
#include "HalvornTools/services/Ads/RewardedNativeWindow.h"
#include "game/meta/Ads/BuyCoinsForAds.h"
#include "game/meta/Ads/PebbloADS.h"
#include "game/meta/Ads/ShopButton.h"
#include "game/meta/Ads/ShopWindow.h"
#include "game/meta/CarMoney.h"
#include "game/meta/CarRoot.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"

#include <gtest/gtest.h>

namespace {

using namespace Roadix;

class GameAdsTest : public Tests::CoreFixture {
protected:
    void Wait(float seconds)
    {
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
    auto* opener = Engine::Object::FindObjectOfType<ShopButton>();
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

} // namespace
