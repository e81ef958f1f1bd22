/*
 * Follows coins earned by watching an ad, from the request through the ad's result to the balance
 * and the analytics reports. A test build answers the request at once, while a develop build goes
 * through the mock dialog, so each test picks its mode in MakeAdsScene. The coins arrive only as
 * frames run, which is why the tests call PaidOut() before reading the final balance. Reports are
 * compared as one whole list, so an extra or missing one fails too.
 */
#include "AdsMetaFixture.h"
#include "game/meta/Ads/AdCoinsConfig.h"
#include "game/meta/Ads/BuyCoinsForAds.h"
#include "game/meta/Ads/CarsAdCoins.h"
#include "game/meta/Ads/ShopWindow.h"
#include "game/meta/CarMoney.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Roadix;
using HalvornTools::BuildModeType;

class CarsAdCoinsTest : public Tests::AdsMetaFixture {
protected:
    // The credits the soak pays, frame by frame, until the reward is paid out.
    std::vector<int> PaidOut()
    {
        std::vector<int> chunks;
        int before = meta->CoinsCount();
        // At most 400 frames of 0.05 s, 20 seconds of game time, so a soak that never ends fails
        // the check below instead of hanging the test.
        for (int i = 0; i < 400 && root->playerMoney->shouldSoak(); ++i) {
            Step(0.05f);
            // Frames in which nothing landed are skipped; coins landing in the same frame count as
            // one chunk.
            if (meta->CoinsCount() != before) chunks.push_back(meta->CoinsCount() - before);
            before = meta->CoinsCount();
        }
        EXPECT_FALSE(root->playerMoney->shouldSoak());
        return chunks;
    }
    BuyCoinsForAds& CoinsButton()
    {
        ShopWindow* shop = ShopWindow::Show();
        EXPECT_NE(shop, nullptr);
        return *shop->gameObject()->GetComponentInChildren<BuyCoinsForAds>();
    }
};

TEST_F(CarsAdCoinsTest, AWatchedAdGivesTheConfiguredCoinsThroughTheSoak)
{
    MakeAdsScene(BuildModeType::Test);
    // For 100, half is 50, paid as ten chunks of 5 that are doubled to 10 each. For 30, half is
    // 15, which does not split evenly into ten, so only the number of chunks and the total are
    // checked.
    for (const int configured : {100, 30}) {
        SCOPED_TRACE(configured);
        AdCoinsConfig::instance()->coins_for_ads_amount = configured;
        const int start = meta->CoinsCount();
        std::optional<bool> result;
        CarsAdCoins::instance()->WatchAdForCoins([&](bool success) { result = success; });
        // The result is already there when the call returns, before any frame has run, while the
        // balance has yet to move.
        EXPECT_EQ(result, true);
        // Half is added and the game's money doubles it, in ten chunks as the coins land.
        EXPECT_EQ(meta->CoinsCount(), start);
        const std::vector<int> chunks = PaidOut();
        EXPECT_EQ(chunks.size(), 10u);
        if (configured == 100) {
            EXPECT_EQ(chunks, std::vector<int>(10, 10));
        }
        EXPECT_EQ(meta->CoinsCount(), start + configured);
    }
    const std::vector<std::string> one = StartedAd("rewarded", "get_coins", "watched");
    std::vector<std::string> expected = one;
    expected.insert(expected.end(), one.begin(), one.end());
    EXPECT_EQ(Sent(), expected);
}

TEST_F(CarsAdCoinsTest, NoAdNoCoins)
{
    MakeAdsScene(BuildModeType::Develop);
    // No Wait() comes before the request, so the mock network is still in its starting delay and
    // has no ad to offer.
    std::optional<bool> result;
    CarsAdCoins::instance()->WatchAdForCoins([&](bool success) { result = success; });
    EXPECT_EQ(result, false);
    // Frames run before the balance is read, so that coins paid late by mistake would be seen.
    Step(0.5f, 10);
    EXPECT_EQ(meta->CoinsCount(), 0);
    EXPECT_FALSE(root->playerMoney->shouldSoak());
    auto* message = HalvornTools::UI::Windows::Get<HalvornTools::UI::MessageWindow>(nullptr, false);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->shown());
    EXPECT_EQ(Sent(), std::vector<std::string>{NotAvailable("rewarded", "get_coins")});
}

TEST_F(CarsAdCoinsTest, TheShopButtonShowsItsAmountAndItsProgressUntilTheAdEnds)
{
    MakeAdsScene(BuildModeType::Develop);
    // Set before the shop is shown, since the label is checked right after the button is fetched.
    AdCoinsConfig::instance()->coins_for_ads_amount = 40;
    BuyCoinsForAds& button = CoinsButton();
    EXPECT_EQ(button.coinsAmount->text, "40");
    EXPECT_FALSE(button.inProgress->activeSelf());
    // Outlasts the network delay after start; without it the first press would find no ad.
    Wait(0.6f);
    // The canceled ad comes first and gives nothing, so the coins column holds both the gain of
    // the case and the whole balance after it.
    struct Case {
        bool watch;
        int coins;
    } cases[] = {{false, 0}, {true, 40}};
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.watch);
        button.OnBuyPressed();
        EXPECT_TRUE(button.inProgress->activeSelf());
        // Pressed again while the ad is on its way: nothing more is asked for.
        button.OnBuyPressed();
        Wait(0.6f);
        ASSERT_NE(RewardedDialog(), nullptr);
        EXPECT_TRUE(button.inProgress->activeSelf());
        if (c.watch)
            RewardedDialog()->OnCompleteInstantlyPressed();
        else
            RewardedDialog()->OnFailInstantlyPressed();
        // The end of the ad reaches the button only with the next frame.
        Step();
        EXPECT_FALSE(button.inProgress->activeSelf());
        PaidOut();
        EXPECT_EQ(meta->CoinsCount(), c.coins);
        // Two presses still make one set of three reports, six in all after both cases.
        for (const auto& e : StartedAd("rewarded", "get_coins", c.watch ? "watched" : "canceled")) expected.push_back(e);
        Wait(0.6f);
    }
    EXPECT_EQ(Sent(), expected);
}

TEST_F(CarsAdCoinsTest, InATestBuildThePressGrantsTheCoinsAtOnce)
{
    MakeAdsScene(BuildModeType::Test);
    BuyCoinsForAds& button = CoinsButton();
    // The configuration is left alone here, so this is its default amount.
    EXPECT_EQ(button.coinsAmount->text, "100");
    button.OnBuyPressed();
    // The ad has ended within the press itself, so the progress mark is already off again and no
    // dialog was opened.
    EXPECT_FALSE(button.inProgress->activeSelf());
    EXPECT_EQ(RewardedDialog(), nullptr);
    PaidOut();
    EXPECT_EQ(meta->CoinsCount(), 100);
}

TEST_F(CarsAdCoinsTest, WithoutAnAdServiceOrARootNothingIsGivenAndTheFailureIsTold)
{
    UseBuildMode(BuildModeType::Test);
    // Only the build mode is set and MakeAdsScene is not called, so this component stands alone.
    auto* coins = Engine::GameObject::Create("Coins")->AddComponent<CarsAdCoins>();
    std::optional<bool> result;
    coins->WatchAdForCoins([&](bool success) { result = success; });
    EXPECT_EQ(result, false);
    CarsAdCoins::GiveCoins(100);
    // The failed request and the payment without a root together log two errors.
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 2);
}

} // namespace
