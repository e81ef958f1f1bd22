/*
 * Drives the mediation adapter through a scripted SDK and checks loading, retries, shows, consent,
 * logging and drawing. A test first sets the script, the settings and the network state, then
 * creates the adapter and steps a few frames, because starting the SDK and loading ads takes
 * frames. Some tests show ads through the ad service, others call the adapter's own sources. Load
 * requests counted by the SDK show when the adapter asks for a new ad.
 */
#include "MaxSDKFixture.h"

#include "platform/engine/sdl/PngWriter.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace HalvornTools::Ads;
using HalvornTools::BuildModeType;
using HalvornTools::GameTime;
using Tests::Outcome;
using Tests::TestAds;

namespace {

class MaxSDKTest : public Tests::MaxSDKFixture {
protected:
    // A Release build whose ads come from the adapter, set up and with both ads loaded.
    TestAds& ReadyService()
    {
        UseBuildMode(BuildModeType::Release);
        TestAds& ads = CreateService();
        CreateAdapter();
        Step(1.0f / 60, 4);
        // ASSERT macros need a function returning void, so a failed check here is recorded but
        // does not stop the test.
        EXPECT_TRUE(adapter->inited);
        EXPECT_TRUE(ads.rewarded().available());
        return ads;
    }
};

TEST_F(MaxSDKTest, TheSdkStartsOnceTheNetworkIsReachableAndKeepsOneAdOfEachKindLoaded)
{
    // Set before the adapter exists, so its very first frame already finds no network.
    Sdk::Reachability::SetOverride(Sdk::NetworkReachability::NotReachable);
    CreateAdapter();
    Step(1.0f / 60, 5);
    // Until the SDK has started the getters give null, not a source that reports itself
    // unavailable.
    EXPECT_EQ(adapter->rewarded(), nullptr);
    EXPECT_EQ(adapter->interstitial(), nullptr);
    EXPECT_EQ(sdk().loadRequests(kRewarded), 0);
    Sdk::Reachability::SetOverride(Sdk::NetworkReachability::ReachableViaLocalAreaNetwork);
    Step(1.0f / 60, 4);
    ASSERT_TRUE(adapter->inited);
    EXPECT_EQ(MaxSDKRewardedVideo::instance(), adapter->rewardedSource());
    EXPECT_EQ(sdk().loadRequests(kRewarded), 1);
    EXPECT_EQ(sdk().loadRequests(kInterstitial), 1);
    EXPECT_TRUE(adapter->rewarded()->available());
    EXPECT_TRUE(adapter->interstitial()->available());
    // Offline, a loaded ad is not offered.
    Sdk::Reachability::SetOverride(Sdk::NetworkReachability::NotReachable);
    EXPECT_FALSE(adapter->rewarded()->available());
    EXPECT_FALSE(adapter->interstitial()->available());
}

TEST_F(MaxSDKTest, AFailedLoadIsRetriedAfterThreeSecondsOfRealTime)
{
    // Without fill the SDK answers load requests with a failure.
    sdk().fill = false;
    CreateAdapter();
    Step(1.0f / 60, 4);
    EXPECT_EQ(sdk().loadRequests(kRewarded), 1);
    GameTime::Pause(); // real time: the retry comes while paused too
    // The waits lie on both sides of the three seconds: after 2.8 s there is still one request,
    // after 2.8 + 0.4 = 3.2 s there are two.
    Wait(2.8f);
    EXPECT_EQ(sdk().loadRequests(kRewarded), 1);
    Wait(0.4f);
    EXPECT_EQ(sdk().loadRequests(kRewarded), 2);
    EXPECT_EQ(sdk().loadRequests(kInterstitial), 2);
    sdk().fill = true;
    // Covers one more full retry delay, so the next request meets an SDK that has ads again.
    Wait(3.2f);
    EXPECT_TRUE(adapter->rewarded()->available());
}

TEST_F(MaxSDKTest, ARewardedAdCompletesOnceWhenHiddenWhateverTheOrderOfItsEvents)
{
    TestAds& ads = ReadyService();
    // In the second case the reward arrives after the hidden event and the result must still be
    // true, so the adapter may not settle on false the moment the ad is hidden. In the third the
    // ad is closed early and earns nothing.
    struct Case {
        bool rewardFirst;
        bool watch;
        bool result;
    } cases[] = {{true, true, true}, {false, true, true}, {true, false, false}};
    // Starts from the requests already made, and each pass of the loop adds exactly one.
    int loads = sdk().loadRequests(kRewarded);
    for (const Case& c : cases) {
        sdk().rewardBeforeHidden = c.rewardFirst;
        // Gives the load requested after the previous show time to finish.
        Step(1.0f / 60, 2);
        ASSERT_TRUE(ads.rewarded().available());
        Outcome outcome;
        ads.rewarded().Show(outcome.Callback());
        ASSERT_NE(sdk().shownAd(), nullptr);
        EXPECT_TRUE(GameTime::paused());
        // An unwatched ad is closed after only half a second, a watched one after 3.6 s.
        if (c.watch) Wait(3.1f);
        Wait(0.5f);
        EXPECT_FALSE(outcome.result.has_value()); // never while the ad is on screen
        sdk().shownAd()->Close();
        // A reward that follows the hidden event, and the request for the next ad, both need to
        // fall within these frames.
        Step(1.0f / 60, 3);
        EXPECT_EQ(outcome.calls, 1) << c.rewardFirst;
        EXPECT_EQ(outcome.result, c.result) << c.rewardFirst << c.watch;
        EXPECT_FALSE(GameTime::paused());
        // One new load per show, after it ended.
        EXPECT_EQ(sdk().loadRequests(kRewarded), ++loads);
    }
    // A show that fails to display completes without reward.
    Step(1.0f / 60, 2);
    // No frame is stepped between Show and the checks, so the callback must have run, and the
    // pause must have ended, by the time Show returns.
    sdk().displayFailures = 1;
    Outcome failed;
    ads.rewarded().Show(failed.Callback());
    EXPECT_EQ(failed.result, false);
    EXPECT_FALSE(GameTime::paused());
}

TEST_F(MaxSDKTest, InterstitialsOfTheAdapterCompleteWhenHidden)
{
    CreateAdapter();
    Step(1.0f / 60, 4);
    int completed = 0;
    adapter->interstitial()->Show([&] { ++completed; });
    ASSERT_NE(sdk().shownAd(), nullptr);
    EXPECT_EQ(completed, 0);
    Wait(3.1f);
    // Closes by a click on the button itself, where the rewarded test calls Close directly.
    Click(CentreOf(sdk().shownAd()->closeButton.Get()));
    EXPECT_EQ(completed, 1);
    // The second request is for the replacement ad, which has not arrived when Show is called
    // again below.
    EXPECT_EQ(sdk().loadRequests(kInterstitial), 2);
    adapter->interstitial()->Show([&] { ++completed; }); // not loaded yet: at once
    EXPECT_EQ(completed, 2);
}

TEST_F(MaxSDKTest, ConsentFollowsTheSettingOutsideReleaseAndTheSdkInRelease)
{
    // An sdkState of 1 yields true and 2 yields false wherever the SDK decides. In the rows that
    // test who decides, the setting and the SDK disagree: Develop with Applied and state 2 must
    // give true, Release with the same pair must give false.
    struct Case {
        BuildModeType mode;
        ConscentAppliementOption option;
        int sdkState;
        bool required;
    } cases[] = {
        {BuildModeType::Develop, ConscentAppliementOption::Applied, 2, true},
        {BuildModeType::Develop, ConscentAppliementOption::NotApplied, 1, false},
        {BuildModeType::Develop, ConscentAppliementOption::RealValueFromMax, 1, true},
        {BuildModeType::Release, ConscentAppliementOption::Applied, 2, false},
        {BuildModeType::Release, ConscentAppliementOption::NotApplied, 1, true},
    };
    for (const Case& c : cases) {
        UseBuildMode(c.mode);
        // Both the option and the SDK state are in place before the adapter starts, and each row
        // gets a new adapter.
        MaxSDKSettings::instance().conscentInDevBuild = c.option;
        sdk().consentDialogState = c.sdkState;
        CreateAdapter();
        Step(1.0f / 60, 3);
        EXPECT_EQ(adapter->conscentRequired(), c.required) << static_cast<int>(c.mode) << " " << ToString(c.option);
        // Destroyed at once, not at the end of a frame, so that two adapters never exist side by
        // side in the next row.
        Engine::Object::DestroyImmediate(adapter->gameObject());
    }
}

TEST_F(MaxSDKTest, WithRewardedVideosOffTheServiceTellsThereIsNoAd)
{
    // Switched off before the adapter starts, which then creates no rewarded source at all.
    MaxSDKSettings::instance().rewardedVideosEnabled = false;
    UseBuildMode(BuildModeType::Release);
    TestAds& ads = CreateService();
    CreateAdapter();
    Step(1.0f / 60, 4);
    EXPECT_EQ(adapter->rewarded(), nullptr);
    Outcome outcome;
    ads.rewarded().Show(outcome.Callback());
    // The service answers false without any frame being stepped, so a caller waiting for the
    // callback is not left hanging, and the player sees a message.
    EXPECT_EQ(outcome.result, false);
    EXPECT_TRUE(MessageShown());
}

TEST_F(MaxSDKTest, TheKeyReachesTheSdkButNeverTheLog)
{
    // The variable has to stay set through the frames in which the SDK starts, and is removed only
    // after them.
    setenv("ROADIX_MAX_SDK_KEY", "max-secret-key", 1);
    CreateAdapter().logging = true;
    Step(1.0f / 60, 4);
    unsetenv("ROADIX_MAX_SDK_KEY");
    EXPECT_TRUE(sdk().keyGiven());
    // These two lines prove that logging was on. Without them the search for the key below would
    // also pass on an empty log.
    EXPECT_GT(logs.CountContaining(Engine::LogType::Log, "MaxSDK.Inited"), 0);
    EXPECT_GT(logs.CountContaining(Engine::LogType::Log, "MaxSDK init rewarded video called, key unit-rewarded"), 0);
    for (const auto& entry : logs.entries()) EXPECT_EQ(entry.message.find("max-secret"), std::string::npos);
    adapter->ShowMaxSDKDebugTool();
    EXPECT_NE(Engine::GameObject::Find("MediationDebugger"), nullptr);
}

TEST_F(MaxSDKTest, ThePlaceholderAdIsDrawnOverTheGame)
{
    OpenWindow();
    TestAds& ads = ReadyService();
    // The callback is empty, since only the picture matters here.
    ads.rewarded().Show(std::function<void(bool)>());
    Wait(3.2f);
    const Engine::Image frame = DrawFrame(Engine::Color(0.2f, 0.6f, 0.3f, 1));
    const auto path = temp / "placeholder_ad.png";
    ASSERT_TRUE(Engine::PngWriter::Write(frame, path.string()));
    // When the variable names an existing folder, the picture is copied there for a look by eye.
    // An older copy is overwritten, as copy_file would otherwise fail on it.
    if (const char* keep = std::getenv("ROADIX_KEEP_PICTURES"))
        std::filesystem::copy_file(path, std::filesystem::path(keep) / "placeholder_ad.png",
                                   std::filesystem::copy_options::overwrite_existing);
    // Index 1 is the green channel. The background's 0.6 is about 153 of 255, so a value under 40
    // means the ad covers it.
    EXPECT_LT(Pixel(frame, 20, 20)[1], 40); // the green game is covered
    // The white title near the top centre and the close button below the centre.
    int white = 0;
    // The picture's centre is at 640, 360 and y grows upwards here: the title is searched at 460
    // to 499, above the centre, and the button is probed at y 210, below it.
    for (int y = 360 + 100; y < 360 + 140; ++y)
        for (int x = 640 - 200; x < 640 + 200; ++x) white += Pixel(frame, x, y)[0] > 220;
    EXPECT_GT(white, 200);
    EXPECT_GT(Pixel(frame, 640 - 90, 360 - 150)[0], 200);
}

} // namespace
