/*
 * Checks the prompt that asks for a rating: when it may show, what an answer does to it, and how
 * its record is saved. The record is a single component in the world with the seconds left and the
 * attempts left; frames and offline gaps count the time down, and ShowRateAppIfPossible reads it,
 * opens the window and starts a new delay. Tests set the record directly through SetRecord to skip
 * the waiting. The clock and the frames must move together, or the difference counts as time away.
 */
#include "HalvornTools/ECSGame/ECSUtils.h"
#include "HalvornTools/ECSGame/FrameworkFixture.h"
#include "HalvornTools/ECSGame/RateAppAdvanced/RateAppAdvancedController.h"
#include "HalvornTools/ECSGame/RateAppAdvanced/RateAppAdvancedDebugView.h"
#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/interface/Windows.h"
#include "HalvornTools/services/RateApp/DoYouLikeOurGameWindow.h"
#include "HalvornTools/services/RateApp/MessageToDevelopersWindow.h"
#include "HalvornTools/services/RateApp/RateAppAdvancedSettings.h"
#include "HalvornTools/services/RecordingXdgOpen.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using HalvornTools::ECSGame::ECSUtils;
using HalvornTools::RateApp::DoYouLikeOurGameWindow;
using HalvornTools::RateApp::MessageToDevelopersWindow;
using HalvornTools::RateApp::RateAppAdvanced;
using HalvornTools::RateApp::RateAppAdvancedController;

// A game's concrete prompt, which can hold the prompt back as a tutorial would.
struct TestRateApp : RateAppAdvancedController {
    // Static, so a test can set it without reaching for the controller; the fixture therefore sets
    // it back to true for each test.
    static inline bool tutorialDone = true;
    bool noTutorial() const override { return tutorialDone; }
};

// The framework's controllers and the game's prompt on the test's clocks, under a window root,
// with links recorded instead of opened.
class RateAppAdvancedTest : public Tests::FrameworkFixture {
protected:
    RateAppAdvancedTest() : opener_(temp / "opener")
    {
        types->Class<TestRateApp>("Tests.TestRateApp").Base<RateAppAdvancedController>();
        TestRateApp::tutorialDone = true;
        // The settings are one shared instance, dropped before and after each test so that nothing
        // carries over.
        HalvornTools::RateApp::RateAppAdvancedSettings::ResetInstance();
        Engine::UI::Canvas* canvas = Engine::UI::DefaultControls::CreateCanvas("UI", Engine::Vector2(1280, 720));
        Engine::UI::DefaultControls::CreateUIObject("Windows", canvas->transform())
            ->AddComponent<HalvornTools::UI::Windows>();
    }
    ~RateAppAdvancedTest() override { HalvornTools::RateApp::RateAppAdvancedSettings::ResetInstance(); }

    // Frames of 0.1 s that also move the wall clock by 0.1 s.
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i) {
            // This is 0.1 s in clock units, the same as the step below.
            now += 1'000'000;
            Step(0.1f);
        }
    }
    // Looks the controller up anew on each call, so it stays usable after a test has torn down one
    // root and made another.
    static TestRateApp& prompt() { return Tests::FixtureRoot::instance()->Get<TestRateApp>(); }
    static RateAppAdvanced record() { return RateAppAdvancedController::data(); }
    static void SetRecord(RateAppAdvanced value)
    {
        // Needs a world with exactly one record, and replaces both of its fields at once.
        ECSUtils::Set(ECSUtils::GetSingleEntity<RateAppAdvanced>(), value);
    }
    static bool FiveStarWindowShown()
    {
        // The window may not have been created yet; a null result counts as not shown.
        auto* window = HalvornTools::UI::Window::Get<DoYouLikeOurGameWindow>();
        return window != nullptr && window->shown();
    }

    Tests::RecordingXdgOpen opener_;
};

TEST_F(RateAppAdvancedTest, TheDelayCountsDownOnForegroundAndOfflineTimeAlike)
{
    MakeRoot();
    EXPECT_EQ(RateAppAdvancedController::instance(), &prompt());
    EXPECT_FLOAT_EQ(record().remainingTime, 300);
    EXPECT_EQ(record().remainingAttempts, 3);

    // 1000 frames of 0.1 s take 100 s off the 300.
    Frames(1000);
    EXPECT_NEAR(record().remainingTime, 200, 1e-2);
    // Paused game time does not hold the delay back: it counts the frames' unscaled time.
    HalvornTools::GameTime::Pause();
    Frames(500);
    HalvornTools::GameTime::Unpause();
    EXPECT_NEAR(record().remainingTime, 150, 1e-2);
    // Asking too early must cost nothing: no window and no attempt used.
    EXPECT_FALSE(prompt().ShowRateAppIfPossible());
    EXPECT_FALSE(FiveStarWindowShown());
    EXPECT_EQ(record().remainingAttempts, 3);

    // 149 s in the background: reported by the game time controller on return.
    now += 1'490'000'000;
    // The gap and this frame together take 149.1 s off the 150, leaving 0.9 s, still too early.
    // Ten more frames, 1 s, bring the time below zero.
    Frames(1);
    EXPECT_NEAR(record().remainingTime, 0.9f, 0.02f);
    EXPECT_FALSE(prompt().ShowRateAppIfPossible());
    Frames(10);
    EXPECT_TRUE(prompt().ShowRateAppIfPossible());
    EXPECT_TRUE(FiveStarWindowShown());
    // Showing the window starts a new delay of 24 × 3600 s and uses up one of the three attempts.
    EXPECT_FLOAT_EQ(record().remainingTime, 86400);
    EXPECT_EQ(record().remainingAttempts, 2);
}

TEST_F(RateAppAdvancedTest, WhenTheWindowShows)
{
    // A row holds the record before the call, two switches, whether the window should show, and
    // the record after. The limit is inclusive: 0 s left is due, 0.01 s is not. Where the call is
    // refused for time, attempts or tutorial, the record must come back unchanged.
    const struct {
        const char* name;
        RateAppAdvanced before;
        bool tutorialDone;
        bool views;
        bool shown;
        RateAppAdvanced after;
    } cases[] = {
        {"exactly due, last attempt", {0, 1}, true, true, true, {86400, 0}},
        {"overdue", {-20, 3}, true, true, true, {86400, 2}},
        {"a moment early", {0.01f, 3}, true, true, false, {0.01f, 3}},
        {"no attempts left", {-5, 0}, true, true, false, {-5, 0}},
        {"during the tutorial", {-5, 2}, false, true, false, {-5, 2}},
        // The attempt is spent although nothing can be shown.
        {"root without views", {-5, 2}, true, false, false, {86400, 1}},
    };
    Tests::FixtureRoot& root = MakeRoot();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRecord(c.before);
        TestRateApp::tutorialDone = c.tutorialDone;
        // The manual running type is what makes a root without views here.
        root.runningType = c.views ? HalvornTools::ECSGame::GameRunningType::Auto
                                   : HalvornTools::ECSGame::GameRunningType::Manual;
        EXPECT_EQ(prompt().ShowRateAppIfPossible(), c.shown);
        EXPECT_EQ(FiveStarWindowShown(), c.shown);
        EXPECT_FLOAT_EQ(record().remainingTime, c.after.remainingTime);
        EXPECT_EQ(record().remainingAttempts, c.after.remainingAttempts);
        // A window left open by one row would make the next row's check find it shown.
        HalvornTools::UI::Windows::CloseAll();
    }
}

TEST_F(RateAppAdvancedTest, AnAnswerEndsThePromptForGood)
{
    // 0 stands for pressing the rate button without having chosen a star.
    for (const int stars : {5, 2, 0}) {
        SCOPED_TRACE(stars);
        MakeRoot();
        // Due at once, with attempts to spare, so the 0 found after the answer comes from the
        // answer and not from the showing, which would leave 2.
        SetRecord({0, 3});
        ASSERT_TRUE(prompt().ShowRateAppIfPossible());
        auto* window = HalvornTools::UI::Window::Get<DoYouLikeOurGameWindow>();
        if (stars > 0) window->OnStarPressed(stars);
        window->OnRatePressed();
        EXPECT_FALSE(window->shown());
        EXPECT_EQ(record().remainingAttempts, 0);
        auto* feedback = HalvornTools::UI::Window::Get<MessageToDevelopersWindow>();
        // Anything but five stars leads to the feedback window, including no choice at all.
        EXPECT_EQ(feedback != nullptr && feedback->shown(), stars != 5);
        if (feedback) feedback->OnClosePressed();

        // Long overdue but without attempts: time alone must not bring the prompt back.
        SetRecord({-100000, 0});
        EXPECT_FALSE(prompt().ShowRateAppIfPossible());
        EXPECT_FALSE(FiveStarWindowShown());
        TearDownRoot();
    }
    // Three passes open one link, as the two lower answers lead to the feedback window instead.
    EXPECT_EQ(opener_.WaitForOpened(1), std::vector<std::string>{"market://details?id=com.halvorn.roadix"});
}

TEST_F(RateAppAdvancedTest, TheRecordIsSavedWithTheWorldAndAnOlderWorldGetsOne)
{
    MakeRoot();
    SetRecord({1234, 2});
    ASSERT_TRUE(Tests::FixtureRoot::instance()->Save());
    TearDownRoot();
    MakeRoot();
    // Not being a first launch shows that the second root read the saved world, so the values
    // below come from the save and not from the defaults.
    EXPECT_FALSE(Tests::FixtureRoot::instance()->firstLaunch());
    EXPECT_NEAR(record().remainingTime, 1234, 1);
    EXPECT_EQ(record().remainingAttempts, 2);

    // A world from before the game took the prompt up.
    ECSUtils::RemoveEntity(ECSUtils::GetSingleEntity<RateAppAdvanced>());
    // The world is saved without a record, so the next root has to add one with the starting
    // values, 300 s and 3 attempts.
    ASSERT_TRUE(Tests::FixtureRoot::instance()->Save());
    TearDownRoot();
    MakeRoot();
    EXPECT_FLOAT_EQ(record().remainingTime, 300);
    EXPECT_EQ(record().remainingAttempts, 3);
}

TEST_F(RateAppAdvancedTest, TheDebugPageShowsTheStateAndEndsTheDelay)
{
    MakeRoot();
    // 90061 is 86400 + 3600 + 60 + 1, and the label keeps the two largest units, 1 d 1 h.
    SetRecord({90061, 2});
    // The template has to be registered before it can be found by name.
    HalvornTools::RateApp::RateAppAdvancedDebugView::RegisterTemplate();
    Engine::GameObject* object = Engine::Templates::Find("RateAppAdvancedDebugView")->Instantiate(nullptr);
    auto* page = object->GetComponent<HalvornTools::RateApp::RateAppAdvancedDebugView>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->whereToShow().tab, "ECS");
    EXPECT_EQ(page->whereToShow().module, "RATE_APP_ADVANCED");
    // A step of 0 s refreshes the label without taking time off the record.
    Step(0.0f);
    EXPECT_EQ(page->label->text, "tries=2, time=1 d 1 h");
    // The button ends the delay and leaves the attempts alone, so the prompt can be shown straight
    // away.
    page->timeoutButton->onClick.Invoke();
    EXPECT_EQ(record().remainingTime, 0);
    Step(0.0f);
    EXPECT_EQ(page->label->text, "tries=2, time=0 s");
    EXPECT_TRUE(prompt().ShowRateAppIfPossible());
}

} // namespace
