/*
 * Tests when the rate-us prompt falls due and what closing it or rating does to the saved record,
 * the analytics events and the store link. Time comes from two sources: steps add play time, while
 * the test's own wall clock adds time away. The window writes its outcome to the record, and the
 * due check reads that record together with the play times. Tests therefore set the record and the
 * times, act on the window, and read all three results back.
 */
#include "HalvornTools/ECSGame/ECSUtils.h"
#include "HalvornTools/ECSGame/GameTimeController.h"
#include "HalvornTools/services/RateApp/RateWindowLook.h"
#include "HalvornTools/services/RecordingXdgOpen.h"
#include "game/meta/MetaFixture.h"
#include "game/meta/CarGameTimeController.h"
#include "game/meta/CarsRateApp.h"
#include "game/meta/RateUs/RateStar.h"
#include "game/meta/RateUs/UIRateUsWindow.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using HalvornTools::ECSGame::ECSUtils;
using HalvornTools::ECSGame::GameTimeController;
using HalvornTools::ECSGame::GameTimeData;
using Roadix::CarsRateApp;
using Roadix::RateUsData;
using Roadix::UIRateUsWindow;

constexpr const char* kStoreLink = "market://details?id=com.halvorn.roadix";

// The meta game with its root on a 1280 x 720 screen, the rate-us screen over it, the
// analytics back end writing its file and links recorded instead of opened.
class RateUsPromptTest : public Tests::UIFixtureOn<Tests::MetaFixture> {
protected:
    RateUsPromptTest() : UIFixtureOn(1280, 720), opener_(temp / "opener")
    {
        // The clock is set before MakeScene so that the scene starts on the test's time. The
        // lambda captures this, which is why the destructor must replace it with an empty one.
        GameTimeController::SetClock([this] { return now; });
        MakeScene();
        StartAnalytics();
        window = UIRateUsWindow::Create(root());
        // Counts how often the window hands over to whatever follows it, once for each hide.
        window->onHide = [this] { ++nextScreens; };
    }
    ~RateUsPromptTest() override { GameTimeController::SetClock({}); }

    static CarsRateApp& rateApp() { return Roadix::CarRoot::instance()->Get<CarsRateApp>(); }
    // Returns a copy, so changing it has no effect on the saved record; SetRecord writes one back.
    static RateUsData record() { return CarsRateApp::data(); }
    static void SetRecord(RateUsData value) { ECSUtils::Set(CarsRateApp::entity(), value); }
    // Puts the saved play times in place; a frame of 0 s lets the time controller take them.
    void SetPlayed(float online, float offline)
    {
        // The current wall time goes in with the two totals, so no gap between the clocks is
        // counted as time away.
        ECSUtils::Set(GameTimeController::e(), GameTimeData{now, online, offline});
        Step(0.0f);
    }
    // The wall clock jumps as after a time away; the time controller counts the gap on the next
    // update and its total takes it in on the one after.
    void AwayFor(std::int64_t seconds)
    {
        // The clock runs in ticks of 100 ns, ten million to the second.
        now += seconds * 10'000'000;
        Step(0.0f, 2);
    }
    // Gives the parameters of the rate events as JSON text, in the order they were written, so
    // tests can compare whole lists and catch an extra event.
    std::vector<std::string> RateEvents() const
    {
        std::vector<std::string> out;
        for (const auto& e : Events())
            if (e["event"] == "rate_us") out.push_back(e["params"].dump());
        return out;
    }
    static std::string Rated(int stars)
    {
        // Compared as text, so the order of the keys and the lack of spaces matter. A result of 0
        // stands for closing without a rating.
        return R"({"show_reason":"new_version","rate_result":)" + std::to_string(stars) + "}";
    }
    int LitStars() const
    {
        int lit = 0;
        // Each active star adds 1, as a bool converts to 0 or 1.
        for (const auto& star : window->stars) lit += star->ActiveStar->activeSelf();
        return lit;
    }
    // Takes a rating from 1 to 5; the star for it sits one place lower in the list.
    void ClickStar(int stars) { Click(CentreOf(window->stars[static_cast<std::size_t>(stars - 1)].Get())); }

    Tests::RecordingXdgOpen opener_;
    std::int64_t now = 638'000'000'000'000'000;
    UIRateUsWindow* window = nullptr;
    int nextScreens = 0;
};

TEST_F(RateUsPromptTest, DueAfterFiveMinutesOfPlay)
{
    EXPECT_EQ(rateApp().updateEvery(), 30);
    EXPECT_EQ(record().showTimes, 0);
    // Stops a second short of 300, then two more steps go just past it.
    Step(1.0f, 299);
    EXPECT_FALSE(UIRateUsWindow::IsDue());
    Step(1.0f, 2);
    EXPECT_TRUE(UIRateUsWindow::IsDue());
}

TEST_F(RateUsPromptTest, WhenThePromptIsDue)
{
    // A first showing needs 300 s of online time alone. Later ones need 86400 s of online and
    // offline time together since the last showing, and fewer than three showings. With 900 +
    // 86499 = 87399, less 1000, it is 86399 and one second short; 86500 offline makes it exactly
    // 86400.
    const struct {
        const char* name;
        RateUsData record;
        float online;
        float offline;
        bool due;
    } cases[] = {
        {"fresh, 299 s played", {0, 0}, 299, 0, false},
        {"fresh, 300 s played", {0, 0}, 300, 0, true},
        {"fresh, 300 s away do not count", {0, 0}, 200, 5000, false},
        {"closed once, a second short of a day", {1, 1000}, 900, 86499, false},
        {"closed once, a day later away", {1, 1000}, 900, 86500, true},
        {"closed once, a day later in play", {1, 1000}, 87400, 0, true},
        {"closed twice, a day later", {2, 1000}, 87400, 0, true},
        {"closed three times", {3, 1000}, 870000, 0, false},
        {"rated", {4, 1000}, 870000, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetRecord(c.record);
        SetPlayed(c.online, c.offline);
        EXPECT_EQ(rateApp().IsRateUsToShow(), c.due);
        EXPECT_EQ(UIRateUsWindow::IsDue(), c.due);
    }
}

TEST_F(RateUsPromptTest, ClosingCountsAShowingAndTheNextWaitsADayOfTotalTime)
{
    // 400 s in play and 600 s away give the total of 1000 that the close is expected to store.
    SetPlayed(400, 600);
    window->Show();
    EXPECT_TRUE(window->visible);
    Click(CentreOf(window->closeButton.Get()));
    EXPECT_FALSE(window->gameObject()->activeSelf());
    EXPECT_FALSE(window->visible);
    EXPECT_EQ(nextScreens, 1);
    EXPECT_EQ(record().showTimes, 1);
    // The click took two frames of play.
    EXPECT_NEAR(record().lastShownTime, 1000, 0.05);
    EXPECT_EQ(RateEvents(), std::vector<std::string>{Rated(0)});
    EXPECT_FALSE(UIRateUsWindow::IsDue());

    // 86398 s and then 2 more make up the full day, so the change to due is caught within two
    // seconds.
    AwayFor(86'398);
    EXPECT_FALSE(UIRateUsWindow::IsDue());
    AwayFor(2);
    EXPECT_TRUE(UIRateUsWindow::IsDue());
    for (int shown = 2; shown <= 3; ++shown) {
        window->Show();
        window->ClosePressed();
        EXPECT_EQ(record().showTimes, shown);
        // A whole day passes after each close, so once the third showing is counted only the limit
        // of three can hold the prompt back.
        AwayFor(86'400);
    }
    EXPECT_FALSE(UIRateUsWindow::IsDue());
    EXPECT_TRUE(opener_.Opened().empty());
}

TEST_F(RateUsPromptTest, RatingWithoutAStarShowsTheHintAndStaysOpen)
{
    window->Show();
    EXPECT_FALSE(window->hintText->activeSelf());
    EXPECT_EQ(LitStars(), 0);
    Click(CentreOf(window->rateButton.Get()));
    EXPECT_TRUE(window->hintText->activeSelf());
    EXPECT_TRUE(window->visible);
    EXPECT_EQ(nextScreens, 0);
    // Nothing is recorded or sent, so pressing the button without a star does not use up one of
    // the showings.
    EXPECT_EQ(record().showTimes, 0);
    EXPECT_TRUE(RateEvents().empty());
}

TEST_F(RateUsPromptTest, AnyRatingEndsThePromptsAndOnlyFiveStarsOpenTheStore)
{
    SetPlayed(400, 0);
    // Five comes last because the other ratings expect an empty list of opened links, which would
    // no longer hold after it.
    for (const int stars : {3, 1, 5}) {
        SCOPED_TRACE(stars);
        // The rating before left the record at 4, so each round starts again from one showing.
        SetRecord({1, 0});
        window->Show();
        ClickStar(stars);
        EXPECT_EQ(window->lastIndex, stars);
        EXPECT_EQ(LitStars(), stars);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(window->stars[static_cast<std::size_t>(i)]->ActiveStar->activeSelf(), i < stars);
        Click(CentreOf(window->rateButton.Get()));
        EXPECT_FALSE(window->visible);
        // Never again (3), and the close counts (+1).
        EXPECT_EQ(record().showTimes, 4);
        EXPECT_FALSE(UIRateUsWindow::IsDue());
        // The store opens on a worker: five stars are awaited below, fewer never open it.
        if (stars != 5) {
            EXPECT_TRUE(opener_.Opened().empty());
        }
    }
    EXPECT_EQ(nextScreens, 3);
    EXPECT_EQ(RateEvents(), (std::vector<std::string>{Rated(3), Rated(1), Rated(5)}));
    EXPECT_EQ(opener_.WaitForOpened(1), std::vector<std::string>{kStoreLink});
}

TEST_F(RateUsPromptTest, AChoiceFromAnEarlierShowingIsNeverSentUnseen)
{
    window->Show();
    ClickStar(4);
    // The four stars were picked but not sent, so this close reports 0 and counts one showing.
    window->ClosePressed();
    window->Show();
    EXPECT_EQ(window->lastIndex, 0);
    EXPECT_EQ(LitStars(), 0);
    Click(CentreOf(window->rateButton.Get()));
    EXPECT_TRUE(window->hintText->activeSelf());
    EXPECT_TRUE(window->visible);
    // Still the single event from the earlier close: pressing rate in the second showing found no
    // star and sent nothing.
    EXPECT_EQ(RateEvents(), std::vector<std::string>{Rated(0)});
    EXPECT_EQ(record().showTimes, 1);
}

TEST_F(RateUsPromptTest, AWorldSavedBeforeThePromptExistedGetsItsRecord)
{
    SetRecord({2, 50});
    // Qualified because plain root is the screen's function in this fixture, while here the meta
    // game's root object is meant.
    ASSERT_TRUE(MetaFixture::root->Save());
    EndRoot();
    MakeRoot();
    EXPECT_EQ(record().showTimes, 2);
    EXPECT_FLOAT_EQ(record().lastShownTime, 50);

    // Takes the record out of the world, which gives a save without one. Loading that save must
    // create a fresh record with no showings instead of leaving the prompt never due.
    ECSUtils::RemoveEntity(CarsRateApp::entity());
    EXPECT_TRUE(CarsRateApp::entity().IsNull());
    EXPECT_FALSE(UIRateUsWindow::IsDue());
    ASSERT_TRUE(MetaFixture::root->Save());
    EndRoot();
    MakeRoot();
    ASSERT_FALSE(CarsRateApp::entity().IsNull());
    EXPECT_EQ(record().showTimes, 0);
}

TEST_F(RateUsPromptTest, PictureOfTheRateUsScreen)
{
    OpenWindow();
    const Engine::Color background(0.12f, 0.35f, 0.25f, 1.0f);
    window->Show();
    // Pressing rate first, with no star chosen, brings up the hint; the stars picked next must
    // leave it in place for the picture.
    Click(CentreOf(window->rateButton.Get()));
    ClickStar(3);
    DrawFrame(background);
    // Only this second frame is kept and checked; the one drawn before it is dropped.
    const Engine::Image frame = DrawFrame(background);
    Tests::RateWindowLook::Keep(frame, temp.path(), "rate_us_screen.png");
    // Three gold stars, two grey; the hint's dark text below them; the light card on the
    // dimmed screen, the blue rate button.
    Tests::RateWindowLook::ExpectStars(frame, 3);
    EXPECT_GT(Tests::RateWindowLook::Ink(frame, 640, 310, 400, 40), 50);
    Tests::RateWindowLook::ExpectCard(frame);
}

} // namespace
