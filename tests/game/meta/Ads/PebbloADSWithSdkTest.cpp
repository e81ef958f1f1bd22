#include "AdsMetaFixture.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKManager.h"
#include "HalvornTools/services/Ads/MaxSDK/MaxSDKSettings.h"
#include "platform/sdk/MaxSdk.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace {

using namespace Roadix;
using HalvornTools::BuildModeType;

// A release build whose rewarded ads come from the mediation adapter over the scripted SDK.
class PebbloADSWithSdkTest : public Tests::AdsMetaFixture {
protected:
    PebbloADSWithSdkTest()
    {
        Sdk::MaxSdk::Instance().Reset();
        HalvornTools::Ads::MaxSDKSettings::ResetInstance();
        auto& settings = HalvornTools::Ads::MaxSDKSettings::instance();
        settings.ios = std::make_shared<HalvornTools::Ads::MaxSDKSettings::PlatformSettings>();
        settings.ios->rewardedAdUnitId = "unit-rewarded";
        settings.ios->interstitialAdUnitId = "unit-interstitial";
    }
    ~PebbloADSWithSdkTest() override
    {
        TearDown();
        Sdk::MaxSdk::Instance().Reset();
        HalvornTools::Ads::MaxSDKSettings::ResetInstance();
    }

    void MakeSdkScene()
    {
        MakeAdsScene(BuildModeType::Release);
        HalvornTools::Ads::AdsSettings::instance().selectedManagerFullName = HalvornTools::Ads::MaxSDKManager::kTypeName;
        Engine::GameObject::Create("Max")->AddComponent<HalvornTools::Ads::MaxSDKManager>();
        Step(1.0f / 60, 4);
        ASSERT_TRUE(ads->rewarded().available());
    }
    static Sdk::MaxSdk& sdk() { return Sdk::MaxSdk::Instance(); }
};

TEST_F(PebbloADSWithSdkTest, TheResultIsTheAdsOwnEndNotItsHiddenEvent)
{
    MakeSdkScene();
    // The hidden event comes first whenever the network tells the reward late, and always for
    // an ad closed before its reward.
    const struct {
        bool rewardBeforeHidden;
        bool watch;
        const char* reported;
    } cases[] = {{false, true, "watched"}, {true, true, "watched"}, {true, false, "canceled"}};
    std::vector<std::string> expected;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reported);
        sdk().rewardBeforeHidden = c.rewardBeforeHidden;
        Step(1.0f / 60, 2);
        std::optional<bool> result;
        ads->ShowRewarded(WhatAdDoes::get_last_chance, [&](bool success) { result = success; });
        ASSERT_NE(sdk().shownAd(), nullptr);
        if (c.watch) Wait(3.1f);
        sdk().shownAd()->Close();
        Step(1.0f / 60, 3);
        EXPECT_EQ(result, c.watch);
        for (const auto& e : StartedAd("rewarded", "get_last_chance", c.reported)) expected.push_back(e);
    }
    EXPECT_EQ(Sent(), expected);
}

TEST_F(PebbloADSWithSdkTest, AnAdShownPastThePlacementsReportsNothing)
{
    MakeSdkScene();
    // The toolkit's own buttons show ads without a placement: no result under a stale one,
    // even with no result sent yet since launch.
    std::optional<bool> result;
    HalvornTools::Ads::AdsManager<>::instance()->rewarded().Show([&](bool success) { result = success; });
    ASSERT_NE(sdk().shownAd(), nullptr);
    sdk().shownAd()->Close();
    Step(1.0f / 60, 3);
    EXPECT_EQ(result, false);
    EXPECT_TRUE(Sent().empty());
}

} // namespace
