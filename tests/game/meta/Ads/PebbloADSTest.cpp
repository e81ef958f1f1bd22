/*
 * Checks when ads are due, what their callbacks receive and which analytics reports they leave.
 * Interstitials are decided by the number of games and the static isJustShown flag, which outlives
 * a scene and is therefore reset by the fixture and between modes. Rewarded ads are run in a test
 * build, which grants them at once, and in a develop build, where the mock needs time and a dialog
 * must be answered. Sent() keeps growing during a test, so the loops over modes compare only what
 * came after the previous mode.
 */
#include "AdsMetaFixture.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using namespace Roadix;
using HalvornTools::BuildModeType;
using HalvornTools::GameTime;

class PebbloADSTest : public Tests::AdsMetaFixture {};

TEST_F(PebbloADSTest, InterstitialsAreDueOnEveryThirdGameAndNeverTwiceInARow)
{
    // Interstitials never show here: in a test build the request counts as shown and watched,
    // elsewhere it is not available and reports no result.
    MakeAdsScene(BuildModeType::Test);
    std::size_t before = 0;
    for (const BuildModeType mode : {BuildModeType::Test, BuildModeType::Develop}) {
        SCOPED_TRACE(static_cast<int>(mode));
        UseBuildMode(mode);
        PebbloADS::isJustShown = false;
        const struct {
            int games;
            // A count is due when it divides by three, 0 included, unless the request before it
            // was shown. A refusal clears the flag: the first 3 is shown, the second 3 is refused,
            // and so 6 is due again.
            bool due;
        } calls[] = {{0, true}, {0, false}, {1, false}, {2, false}, {4, false}, {5, false}, {3, true}, {3, false}, {6, true}};
        std::vector<std::string> expected;
        for (const auto& call : calls) {
            SCOPED_TRACE(call.games);
            int done = 0;
            ads->ShowInterstitial(WhatAdDoes::try_again, [&] { ++done; }, call.games);
            // The completion runs exactly once and within the call, whether or not an ad was due,
            // so the game can go on from it.
            EXPECT_EQ(done, 1);
            EXPECT_EQ(PebbloADS::isJustShown, call.due);
            if (!call.due) continue;
            if (mode == BuildModeType::Test) {
                for (const auto& e : StartedAd("interstitial", "try_again", "watched")) expected.push_back(e);
            } else {
                expected.push_back(NotAvailable("interstitial", "try_again"));
            }
        }
        // A completion may be left out.
        ads->ShowInterstitial(WhatAdDoes::finish_level, nullptr, 7);
        // The request with 7 games is not due, so it adds no report and the expected list needs no
        // entry for it.
        const auto sent = Sent();
        EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end()), expected);
        before = sent.size();
        EXPECT_FALSE(GameTime::paused());
    }
}

TEST_F(PebbloADSTest, CanShowAdsDecidesAloneAndRecordsTheDecision)
{
    // Works without a scene. The first 3 sets the flag, the second is refused and clears it, 4
    // does not divide by three, and 9 is due again.
    EXPECT_TRUE(PebbloADS::CanShowAds(3));
    EXPECT_FALSE(PebbloADS::CanShowAds(3));
    EXPECT_FALSE(PebbloADS::CanShowAds(4));
    EXPECT_TRUE(PebbloADS::CanShowAds(9));
}

TEST_F(PebbloADSTest, RewardedPlacementsReportByNameWithOneResultEach)
{
    // A test build grants every rewarded ad at once; a develop build offers none during the
    // network delay after start.
    MakeAdsScene(BuildModeType::Test);
    std::size_t before = 0;
    for (const BuildModeType mode : {BuildModeType::Test, BuildModeType::Develop}) {
        SCOPED_TRACE(static_cast<int>(mode));
        UseBuildMode(mode);
        const bool granted = mode == BuildModeType::Test;
        std::optional<bool> result;
        int continued = 0;
        ads->ShowRewarded(WhatAdDoes::get_coins, [&](bool success) { result = success; });
        // The callback without a parameter is run only when the reward is granted, while the one
        // taking a bool is told of a refusal as well.
        ads->ShowRewarded(WhatAdDoes::get_last_chance, [&] { ++continued; });
        EXPECT_EQ(result, granted);
        EXPECT_EQ(continued, granted ? 1 : 0);
        // The placement asked for last is remembered even when no ad was available.
        EXPECT_EQ(ads->rewardedType, WhatAdDoes::get_last_chance);
        // The screen's own "watched" after the ad is a second result of the same ad: not sent.
        PebbloADS::OnAdFinished(HalvornTools::Ads::AdType::RewardedVideo, WhatAdDoes::get_last_chance, "watched");
        std::vector<std::string> expected;
        for (const char* placement : {"get_coins", "get_last_chance"}) {
            if (!granted) {
                expected.push_back(NotAvailable("rewarded", placement));
                continue;
            }
            for (const auto& e : StartedAd("rewarded", placement, "watched")) expected.push_back(e);
        }
        const auto sent = Sent();
        EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<std::ptrdiff_t>(before), sent.end()), expected);
        before = sent.size();
    }
}

TEST_F(PebbloADSTest, AShownAdReportsItsOwnEndAndASecondRequestMeanwhileIsRefused)
{
    MakeAdsScene(BuildModeType::Develop);
    // Lets the network delay after start pass, so that the first request is accepted.
    Wait(0.6f);
    struct Case {
        WhatAdDoes placement;
        bool watch;
        const char* reported;
    } cases[] = {{WhatAdDoes::get_quest_chest_bonus, false, "canceled"}, {WhatAdDoes::timemode_time_is_up, true, "watched"}};
    std::vector<std::string> expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(PlacementName(c.placement));
        std::optional<bool> result;
        ads->ShowRewarded(c.placement, [&](bool success) { result = success; });
        // The accepted ad still needs this time before its dialog appears.
        Wait(0.6f);
        ASSERT_NE(RewardedDialog(), nullptr);
        EXPECT_TRUE(GameTime::paused());
        // The mock ad is on screen: another request is not started and reports no result.
        std::optional<bool> second;
        ads->ShowRewarded(WhatAdDoes::get_coins, [&](bool success) { second = success; });
        // The refusal is told at once, while the first request keeps waiting for its own result.
        EXPECT_EQ(second, false);
        EXPECT_FALSE(result.has_value());
        if (c.watch)
            RewardedDialog()->OnCompleteInstantlyPressed();
        else
            RewardedDialog()->OnFailInstantlyPressed();
        Step();
        EXPECT_EQ(result, c.watch);
        EXPECT_FALSE(GameTime::paused());
        auto started = StartedAd("rewarded", PlacementName(c.placement), c.reported);
        // The refused request falls between the start and the end of the shown ad. Each case
        // therefore expects available, started, not_available for get_coins, and last the watch
        // report, four in all.
        expected.insert(expected.end(), started.begin(), started.end() - 1);
        expected.push_back(NotAvailable("rewarded", "get_coins"));
        expected.push_back(started.back());
        // Gives the mock time to have an ad ready again for the next case.
        Wait(0.6f);
    }
    EXPECT_EQ(Sent(), expected);
}

} // namespace
