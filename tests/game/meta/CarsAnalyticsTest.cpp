/*
 * Drives the static CarsAnalytics calls as a play session would and compares the resulting event
 * lines with exact text, so event names, parameter order and number or string types are all
 * pinned. Analytics is started before the scene is made, and Sent() is read once at the end of
 * each test. Counters and the current mode live in CarsAnalytics between calls, so the order of
 * the calls decides the numbers in later events.
 */
#include "game/meta/Analytics/CarsAnalytics.h"
#include "MetaFixture.h"
#include "platform/sdk/Reachability.h"

#include <gtest/gtest.h>

namespace {

using namespace Roadix;
using HalvornTools::Ads::AdType;

// Overrides reachability through a static setting shared with other tests, so the destructor has
// to clear it again.
class CarsAnalyticsTest : public Tests::MetaFixture {
protected:
    // Makes "connection" true in the events whatever network the test machine has; a test that
    // needs to be offline overrides it again.
    CarsAnalyticsTest() { Sdk::Reachability::SetOverride(Sdk::NetworkReachability::ReachableViaLocalAreaNetwork); }
    ~CarsAnalyticsTest() override { Sdk::Reachability::SetOverride(std::nullopt); }
};

TEST_F(CarsAnalyticsTest, LevelsReportTheirCountsContinuesAndTime)
{
    StartAnalytics();
    MakeScene();
    // Selecting a mode already reports level_start, which is why no OnLevelStart call follows
    // here.
    CarsAnalytics::ModeInfinitySelected();
    // Three steps of one second each become "time":3 in the finish event; the later levels finish
    // without a step and report 0.
    Step(1.0f, 3);
    CarsAnalytics::OnLevelFinish("lose");
    CarsAnalytics::OnTryAgain();
    // The retry passes the mode still stored from the selection, so the type stays "infinity"
    // while level_count goes from 1 to 2.
    CarsAnalytics::OnLevelStart(CarsAnalytics::gameMode);
    // The increments send nothing themselves; they only appear as "continue":2 in the next
    // level_finish.
    CarsAnalytics::IncAndSaveCounters(CarsAnalytics::CountersType::continue_count);
    CarsAnalytics::IncAndSaveCounters(CarsAnalytics::CountersType::continue_count);
    CarsAnalytics::OnLevelFinish("lose");
    CarsAnalytics::ModeFixedTimeSelected();
    CarsAnalytics::OnLevelFinish("lose");
    const auto sent = Sent();
    // Stops the test on a wrong count, since the lines below index into the vector.
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(sent[0], R"(level_start {"skin_name":"classic","level_type":"infinity","level_count":1,"level_name":""})");
    EXPECT_EQ(sent[1],
              R"(level_finish {"time":3,"skin_name":"classic","result":"lose","level_type":"infinity","level_count":1,"continue":0,"level_name":""})");
    EXPECT_EQ(sent[2], "try_again");
    EXPECT_EQ(sent[3], R"(level_start {"skin_name":"classic","level_type":"infinity","level_count":2,"level_name":""})");
    EXPECT_EQ(sent[4],
              R"(level_finish {"time":0,"skin_name":"classic","result":"lose","level_type":"infinity","level_count":2,"continue":2,"level_name":""})");
    // The level count runs on across modes: the first timed level is number 3.
    EXPECT_EQ(sent[5], R"(level_start {"skin_name":"classic","level_type":"time","level_count":3,"level_name":""})");
    EXPECT_EQ(sent[6],
              R"(level_finish {"time":0,"skin_name":"classic","result":"lose","level_type":"time","level_count":3,"continue":0,"level_name":""})");
}

TEST_F(CarsAnalyticsTest, AdsReportAvailabilityStartAndOneResult)
{
    StartAnalytics();
    MakeScene();
    // With no ad ready, the press yields a single availability event and no start.
    CarsAnalytics::OnAdPressed(AdType::RewardedVideo, WhatAdDoes::get_coins, false);
    CarsAnalytics::OnAdPressed(AdType::Interstitial, WhatAdDoes::try_again, true);
    CarsAnalytics::OnAdShowingFinished(AdType::Interstitial, WhatAdDoes::try_again, "watched");
    // A second result for the same ad adds no event. The total of 7 is one event for the first
    // press, three for the interstitial and three for the offline ad.
    CarsAnalytics::OnAdShowingFinished(AdType::Interstitial, WhatAdDoes::try_again, "canceled");
    // From here events carry "connection":false, yet an ad that is ready still starts and reports
    // its result.
    Sdk::Reachability::SetOverride(Sdk::NetworkReachability::NotReachable);
    CarsAnalytics::OnAdPressed(AdType::RewardedVideo, WhatAdDoes::get_last_chance, true);
    CarsAnalytics::OnAdShowingFinished(AdType::RewardedVideo, WhatAdDoes::get_last_chance, "canceled");
    const auto sent = Sent();
    ASSERT_EQ(sent.size(), 7u);
    EXPECT_EQ(sent[0],
              R"(video_ads_available {"ad_type":"rewarded","placement":"get_coins","result":"not_available","connection":true})");
    EXPECT_EQ(sent[1],
              R"(video_ads_available {"ad_type":"interstitial","placement":"try_again","result":"success","connection":true})");
    EXPECT_EQ(sent[2],
              R"(video_ads_started {"ad_type":"interstitial","placement":"try_again","result":"start","connection":true})");
    EXPECT_EQ(sent[3],
              R"(video_ads_watch {"ad_type":"interstitial","placement":"try_again","result":"watched","connection":true})");
    EXPECT_EQ(sent[5],
              R"(video_ads_started {"ad_type":"rewarded","placement":"get_last_chance","result":"start","connection":false})");
    EXPECT_EQ(sent[6],
              R"(video_ads_watch {"ad_type":"rewarded","placement":"get_last_chance","result":"canceled","connection":false})");
}

TEST_F(CarsAnalyticsTest, ScreensAndPurchasesReportTheirEvents)
{
    StartAnalytics();
    MakeScene();
    // SkinBought receives only a colour and the elite flag, so the previewed skin, here "racer",
    // supplies the name.
    skins->ShowPreview(1);
    CarsAnalytics::SkinBought(21, true);
    CarsAnalytics::SkinBought(3, false);
    CarsAnalytics::OnRateUs(0);
    CarsAnalytics::OnRateUs(5);
    CarsAnalytics::OnSettingsOpened();
    CarsAnalytics::OnProfileOpened();
    CarsAnalytics::OnShared();
    // Comparing the whole list also shows that showing the preview sends nothing.
    EXPECT_EQ(Sent(), (std::vector<std::string>{
                          R"(skin_unlock {"skin_name":"racer","skin_color_index":"21","skin_rarity":"elite","unlock_type":"coins_currency"})",
                          R"(skin_unlock {"skin_name":"racer","skin_color_index":"3","skin_rarity":"common","unlock_type":"coins_currency"})",
                          R"(rate_us {"show_reason":"new_version","rate_result":0})",
                          R"(rate_us {"show_reason":"new_version","rate_result":5})", "settings_opened",
                          "profile_opened", "results_shared"}));
}

} // namespace
