/*
 * Checks the ad service from request to report under the develop, test and release build modes. A
 * show picks its source by build mode and settings: the mock dialog, immediate success, or an
 * adapter component in the scene. While a shown ad runs the game is paused, and its end reports
 * one result, lifts the pause it caused and restarts the delay before the next offer. Further
 * tests cover overlapping shows, dialogs that fail or vanish, and the mock interstitial by itself.
 * Timing is in real time, so Wait works while the game is paused.
 */
#include "AdsFixture.h"

#include "HalvornTools/Reflection/ReflectionUtils.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <limits>

using namespace HalvornTools::Ads;
using HalvornTools::BuildModeType;
using HalvornTools::GameTime;
using Tests::Outcome;

using Tests::TestAds;

namespace {

class AdsServiceTest : public Tests::AdsFixture {};

TEST_F(AdsServiceTest, DevelopShowsTheMockAfterTheStartDelayAndPausesWhileItRuns)
{
    TestAds& ads = CreateService();
    Step(0.1f);
    // During the first 0.5 s of real time no ad is offered: the message, a failure, no pause.
    EXPECT_FALSE(ads.rewarded().available());
    Outcome early;
    ads.rewarded().Show(early.Callback());
    // The refusal is reported inside Show, before any further frame.
    EXPECT_EQ(early.result, false);
    EXPECT_TRUE(MessageShown());
    EXPECT_EQ(Message()->message->text, "No ad available, try again later");
    EXPECT_FALSE(GameTime::paused());
    Message()->OnClosePressed();

    // With the 0.1 s stepped above this makes 0.6 s, past the 0.5 s start delay.
    Wait(0.5f);
    ASSERT_TRUE(ads.rewarded().available());
    Outcome watched;
    ads.rewarded().Show(watched.Callback());
    // The pause starts with the request, not with the dialog, so the game stands still during the
    // network delay too.
    EXPECT_TRUE(GameTime::paused());
    EXPECT_TRUE(ads.adShowing());
    Step(0.2f);
    EXPECT_EQ(RewardedDialog(), nullptr); // the simulated network delay comes first
    Wait(0.4f);
    RewardedNativeWindow* dialog = RewardedDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->closeParent->activeSelf());
    EXPECT_TRUE(dialog->videoInProgress->activeSelf());
    EXPECT_FALSE(dialog->videoFinished->activeSelf());

    // The countdown runs on real time while the game is paused; the close appears after 30 s.
    Wait(10);
    EXPECT_NEAR(dialog->elapsed, 10.1f, 0.15f);
    // About 30 - 10.1 = 19.9 s are left and the text shows whole seconds rounded down, hence 19
    // and not 20.
    EXPECT_EQ(dialog->videoRemaining->text, "19 s");
    EXPECT_FALSE(dialog->closeParent->activeSelf());
    // Brings the total to about 30.2 s, just past the end of the countdown.
    Wait(20.1f);
    EXPECT_TRUE(dialog->closeParent->activeSelf());
    EXPECT_TRUE(dialog->videoFinished->activeSelf());
    EXPECT_FALSE(dialog->videoInProgress->activeSelf());
    EXPECT_FALSE(watched.result.has_value());

    // Taken before the click, which destroys the dialog; the raw pointer must not be used after
    // it.
    Engine::Ref<RewardedNativeWindow> gone(dialog);
    Click(CentreOf(dialog->close.Get()));
    EXPECT_EQ(watched.result, true);
    EXPECT_EQ(watched.calls, 1);
    EXPECT_FALSE(gone.IsAlive());
    EXPECT_FALSE(GameTime::paused());
    EXPECT_FALSE(ads.adShowing());

    // After the ad the delay starts again.
    EXPECT_LT(ads.realTimeSinceAdShown(), 0.2f);
    // The delay is counted from the end of the last ad, so a new one is refused right after
    // closing.
    EXPECT_FALSE(ads.rewarded().available());
    Wait(0.5f);
    EXPECT_TRUE(ads.rewarded().available());
}

TEST_F(AdsServiceTest, TheDebugButtonsCompleteOrFailTheMockAtOnce)
{
    TestAds& ads = CreateService();
    Wait(0.6f);
    // The third field is what the button must report whatever the countdown says: Fail after 31 s
    // still fails although the video is finished, and Complete after 12 s succeeds although it is
    // not.
    struct Case {
        const char* button;
        float after;
        bool result;
    } cases[] = {{"Complete", 0.1f, true}, {"Fail", 0.1f, false}, {"Fail", 31, false}, {"Complete", 12, true}};
    for (const Case& c : cases) {
        // Lets the delay after the previous case's ad pass; without it the next show would be
        // refused.
        Wait(0.6f);
        Outcome outcome;
        ads.rewarded().Show(outcome.Callback());
        Wait(0.6f);
        RewardedNativeWindow* dialog = RewardedDialog();
        ASSERT_NE(dialog, nullptr) << c.button;
        Wait(c.after);
        Click(CentreOf(dialog->transform()->Find(std::string("Debug/") + c.button)));
        EXPECT_EQ(outcome.result, c.result) << c.button << " after " << c.after;
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(GameTime::paused());
        // The closed dialog gets one frame to disappear before the lookup.
        Step();
        EXPECT_EQ(RewardedDialog(), nullptr);
    }
}

TEST_F(AdsServiceTest, TestBuildsSucceedAtOnceAndInterstitialsAlwaysCompleteAtOnce)
{
    UseBuildMode(BuildModeType::Test);
    TestAds& ads = CreateService();
    Outcome outcome;
    // Requested without stepping a frame: the start delay does not hold back a test build.
    ads.rewarded().Show(outcome.Callback());
    EXPECT_EQ(outcome.result, true);
    EXPECT_FALSE(GameTime::paused());
    EXPECT_FALSE(MessageShown());
    Step();
    EXPECT_EQ(RewardedDialog(), nullptr);

    // Interstitials have no source in any mode: available only through the rewarded omit mode.
    struct Case {
        BuildModeType mode;
        bool available;
    } cases[] = {{BuildModeType::Develop, false}, {BuildModeType::Test, true}, {BuildModeType::Release, false}};
    // The service stays the same across the cases, so a changed build mode must take effect on a
    // running one.
    for (const Case& c : cases) {
        UseBuildMode(c.mode);
        Wait(0.6f);
        EXPECT_EQ(ads.GetSourceType(AdType::Interstitial), AdSourceType::omitShowingAndSuccess);
        EXPECT_EQ(ads.interstitial().available(), c.available) << static_cast<int>(c.mode);
        int completed = 0;
        ads.interstitial().Show([&] { ++completed; });
        // Completion does not depend on availability: the callback runs once, inside Show, in the
        // develop and release cases as well, where available() is false.
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(GameTime::paused());
        EXPECT_FALSE(MessageShown());
    }
}

TEST_F(AdsServiceTest, AnAdOverAPausedGameLeavesItPausedAndAnOverlappingShowIsRefused)
{
    TestAds& ads = CreateService();
    Wait(0.6f);
    // The ad must remember that the game was already paused, or its end would wrongly set the game
    // running.
    GameTime::Pause();
    Outcome first;
    ads.rewarded().Show(first.Callback());
    Outcome second;
    // The first ad is still in its network delay with no dialog open, yet it already blocks a
    // second one.
    ads.rewarded().Show(second.Callback());
    EXPECT_EQ(second.result, false); // refused at once, without the no-ad message
    EXPECT_FALSE(MessageShown());
    int interstitials = 0;
    ads.interstitial().Show([&] { ++interstitials; });
    // An interstitial asked for during the rewarded ad still completes at once, so its caller is
    // not left waiting.
    EXPECT_EQ(interstitials, 1);

    Wait(0.6f);
    // One dialog proves that the refused show did not queue another.
    ASSERT_EQ(Engine::Object::FindObjectsOfType<RewardedNativeWindow>().size(), 1u);
    RewardedDialog()->OnCompleteInstantlyPressed();
    EXPECT_EQ(first.result, true);
    EXPECT_EQ(second.calls, 1);
    EXPECT_TRUE(GameTime::paused()); // the game was paused before the ad

    // A running game is paused by the ad and runs again after it.
    GameTime::Unpause();
    Wait(0.6f);
    Outcome third;
    ads.rewarded().Show(third.Callback());
    EXPECT_TRUE(GameTime::paused());
    Wait(0.6f);
    RewardedDialog()->OnFailInstantlyPressed();
    EXPECT_EQ(third.result, false);
    EXPECT_FALSE(GameTime::paused());
}

TEST_F(AdsServiceTest, AMockThatCannotBeShownFailsAndLiftsThePause)
{
    TestAds& ads = CreateService();
    Wait(0.6f);
    // With its template gone the dialog cannot be created. That comes to light after the network
    // delay, so Show has already paused the game, and the failure has to undo this and report
    // false.
    Engine::Templates::Unregister(RewardedNativeWindow::kTemplateName);
    Outcome outcome;
    ads.rewarded().Show(outcome.Callback());
    EXPECT_TRUE(GameTime::paused());
    Wait(0.6f);
    EXPECT_EQ(outcome.result, false);
    EXPECT_FALSE(GameTime::paused());
    EXPECT_FALSE(ads.adShowing());
    // The error is logged once and does not escape from the frame step.
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 1);

    // A dialog destroyed without closing (its scene unloaded) also ends the ad.
    RewardedNativeWindow::RegisterBuiltInTemplate();
    Wait(0.6f);
    Outcome destroyed;
    ads.rewarded().Show(destroyed.Callback());
    Wait(0.6f);
    ASSERT_NE(RewardedDialog(), nullptr);
    Engine::Object::DestroyImmediate(RewardedDialog()->gameObject());
    // Destruction alone reports the failure, so neither the caller nor the pause is left hanging.
    EXPECT_EQ(destroyed.result, false);
    EXPECT_FALSE(GameTime::paused());
}

TEST_F(AdsServiceTest, WithoutStopTimeTheAdNeitherPausesNorUnpausesButStillRecordsItsEnd)
{
    TestAds& ads = CreateService();
    ads.stopTimeOnAds = false;
    // Before the first ad has ended the elapsed time is the largest float, so it reads as long ago
    // rather than as just now.
    EXPECT_EQ(ads.realTimeSinceAdShown(), std::numeric_limits<float>::max());
    Wait(0.6f);
    // An empty callback is allowed; the ad then ends without reporting to anyone.
    ads.rewarded().Show(std::function<void(bool)>());
    EXPECT_FALSE(GameTime::paused());
    Wait(0.6f);
    ASSERT_NE(RewardedDialog(), nullptr);
    GameTime::Pause(); // something else pauses meanwhile: the ad's end leaves that alone
    RewardedDialog()->OnCompleteInstantlyPressed();
    EXPECT_TRUE(GameTime::paused());
    // No frame passes between completion and this check, so the recorded end equals the current
    // real time.
    EXPECT_FLOAT_EQ(ads.adHiddenRealTime, Engine::Time::realtimeSinceStartup());
}

TEST_F(AdsServiceTest, ReleaseBuildsHaveNoDelayAndShowTheMockAtOnceWhenSwitchedToIt)
{
    UseBuildMode(BuildModeType::Release);
    TestAds& ads = CreateService();
    // Checked directly after creation, when a develop build would still be inside its delay.
    EXPECT_FALSE(ads.isInSimulatedDelay());
    // No adapter is named: nothing is available and a request shows the message.
    EXPECT_EQ(ads.GetSourceType(), AdSourceType::real);
    EXPECT_FALSE(ads.rewarded().available());
    Outcome none;
    ads.rewarded().Show(none.Callback());
    EXPECT_EQ(none.result, false);
    EXPECT_TRUE(MessageShown());

    // Asking for the type already in use must leave the release setting as it is.
    ads.SetSourceType(AdSourceType::real); // unchanged
    EXPECT_EQ(AdsSettings::instance().typeInReleaseBuild, AdSourceType::real);
    ads.SetSourceType(AdSourceType::mocked);
    EXPECT_EQ(ads.GetSourceType(), AdSourceType::mocked);
    EXPECT_EQ(AdsSettings::instance().typeInDevelopBuild, AdSourceType::mocked);
    EXPECT_EQ(ads.sourceTypeInterstitial(), AdSourceType::mocked);
    ASSERT_TRUE(ads.rewarded().available());
    Outcome outcome;
    ads.rewarded().Show(outcome.Callback());
    EXPECT_NE(RewardedDialog(), nullptr); // no simulated delay in release builds
    RewardedDialog()->OnCompleteInstantlyPressed();
    EXPECT_EQ(outcome.result, true);
    // Available directly after the ad has ended, as release builds have no delay to restart.
    EXPECT_TRUE(ads.rewarded().available());

    // The switch is read at each query, so it turns the offer off without a frame or a new
    // service.
    AdsSettings::instance().mockedAdsSimulateNoAds = true;
    EXPECT_FALSE(ads.rewarded().available());
}

// An ad-SDK adapter as a scene component, found by its described type name.
class SceneAdapter : public Engine::Behaviour, public IAdsSource, public IRewardedVideoSource {
public:
    bool ready = true;
    // Show just stores the callback, so the test decides when the source reports and how often.
    std::function<void(bool)> pending;
    IRewardedVideoSource* rewarded() override { return this; }
    IInterstitialSource* interstitial() override { return nullptr; }
    void SetUserConscent(bool) override {}
    bool conscentRequired() const override { return false; }
    bool available() const override { return ready; }
    void Show(std::function<void(bool)> onCompleted) override { pending = std::move(onCompleted); }
};
// A component that is not an ad source, used to make the conversion of a found object fail.
class NotAnAdapter : public Engine::Behaviour {};

TEST_F(AdsServiceTest, TheRealSourceIsTheSceneComponentOfTheNamedType)
{
    auto& registry = Reflect::Registry::Global();
    // The global registry outlives a test, so a type is registered only if an earlier run in the
    // same process has not done it.
    if (!registry.Find<SceneAdapter>()) registry.Class<SceneAdapter>("Tests.SceneAdapter");
    if (!registry.Find<NotAnAdapter>()) registry.Class<NotAnAdapter>("Tests.NotAnAdapter");
    UseBuildMode(BuildModeType::Release);
    // Must equal the name given to the registry above, since the adapter is found by that name.
    AdsSettings::instance().selectedManagerFullName = "Tests.SceneAdapter";
    TestAds& ads = CreateService();
    // A failed search is not remembered: the adapter created next is found by the following call.
    EXPECT_EQ(AdsManager<>::adsSourceSDK(), nullptr); // no such object yet: searched again later
    auto* adapter = Engine::GameObject::Create("Max")->AddComponent<SceneAdapter>();
    EXPECT_EQ(AdsManager<>::adsSourceSDK(), adapter);
    EXPECT_EQ(TestAds::instance().Get(), &ads);

    Outcome outcome;
    ASSERT_TRUE(ads.rewarded().available());
    ads.rewarded().Show(outcome.Callback());
    EXPECT_TRUE(GameTime::paused());
    ASSERT_TRUE(adapter->pending);
    // Calling a copy keeps the function alive while it runs, whatever happens to the adapter's
    // member, and allows the second report.
    auto report = adapter->pending;
    report(true);
    report(true); // a source that reports twice rewards once
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, true);
    EXPECT_FALSE(GameTime::paused());

    Engine::Object::DestroyImmediate(adapter->gameObject());
    // The found adapter is kept as a reference that notices destruction, so the result is nullptr
    // and not a dangling pointer.
    EXPECT_EQ(AdsManager<>::adsSourceSDK(), nullptr);
    EXPECT_FALSE(ads.rewarded().available());

    AdsSettings::instance().selectedManagerFullName = "Tests.NotAnAdapter";
    // An object of the named type does exist here, so the search gets as far as the conversion to
    // an ad source and throws, unlike the missing object above, which gives nullptr.
    Engine::GameObject::Create("Wrong")->AddComponent<NotAnAdapter>();
    EXPECT_THROW(AdsManager<>::adsSourceSDK(), std::bad_cast);
}

TEST_F(AdsServiceTest, TheMockInterstitialClosesAfterFiveSecondsAndCompletesOnceAfterItIsGone)
{
    int completed = 0;
    // Opened directly, without the service, so no network delay is added and the five seconds
    // start here.
    Engine::Ref<InterstitialNativeWindow> dialog(InterstitialNativeWindow::Show([&] { ++completed; }));
    Wait(4.9f);
    EXPECT_FALSE(dialog->closeParent->activeSelf());
    // 4.9 s and 0.2 s make 5.1 s, so the two checks enclose the five-second limit.
    Wait(0.2f);
    EXPECT_TRUE(dialog->closeParent->activeSelf());
    Click(CentreOf(dialog->close.Get()));
    EXPECT_EQ(completed, 1);
    Step();
    EXPECT_FALSE(dialog.IsAlive());
    // Counted again after the dialog is gone, to show that its destruction does not report a
    // second time.
    EXPECT_EQ(completed, 1);
}

} // namespace
