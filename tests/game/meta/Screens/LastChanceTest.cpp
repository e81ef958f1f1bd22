/*
 * Plays matches through the game's own screens up to a crash or the end of the timed match, then
 * checks the offers to play on: a watched ad, a payment in coins, or neither. StartMatch comes
 * first in the tests, since it starts the scene and fills the pointers the helpers use. Die or
 * OnTimeGameModeTimeIsUp then brings up an offer, and WatchAd, a button press or plain waiting
 * settles it. The outcome is read from the visible screens, the new car's length, the coin
 * balance, the match clock and the stored count of continues.
 */
#include "ScreensFixture.h"

#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/interface/MessageWindow.h"
#include "HalvornTools/services/Ads/AdsSettings.h"
#include "HalvornTools/services/Ads/RewardedNativeWindow.h"
#include "game/meta/Ads/AdsScene.h"
#include "game/meta/Ads/PebbloADS.h"
#include "game/meta/Ads/ShopWindow.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/Screens/AdButtonWithProgress.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Image.h"

#include <gtest/gtest.h>

namespace {

using namespace Roadix;
using HalvornTools::GameTime;

// The screens with the game's ads serving mock rewarded videos, and a window root for the
// ad's dialog and the coins shop.
class LastChanceTest : public Tests::ScreensFixture {
protected:
    LastChanceTest()
    {
        // The statics are cleared here and again in the destructor, so a test neither inherits ad
        // state from an earlier one nor leaves its own behind.
        Forget();
        HalvornTools::UI::MessageWindow::RegisterBuiltInTemplate();
        HalvornTools::Ads::RewardedNativeWindow::RegisterBuiltInTemplate();
    }
    ~LastChanceTest() override { Forget(); }
    static void Forget()
    {
        HalvornTools::Ads::AdsSettings::ResetInstance();
        HalvornTools::Ads::AdsManager<>::ForgetAdsSourceSDK();
        PebbloADS::isJustShown = false;
    }

    // A match of the mode under way, the ads past their simulated network delay.
    void StartMatch(GameMode mode)
    {
        // The window root and the ads scene are in place before Start builds the screens.
        Engine::UI::DefaultControls::CreateUIObject("Windows", root())->AddComponent<HalvornTools::UI::Windows>();
        ads = AdsScene::Create();
        // The toolkit's windows (the ad's dialog, the shop) lie over the screens, as in the game.
        canvas->sortingOrder = 10;
        Start();
        // The source is switched to mock ads after Start; the two half-second steps below then
        // give it one second to have a video ready. Without that wait the ad buttons would have
        // nothing to play.
        ads->SetSourceType(HalvornTools::Ads::AdSourceType::mocked);
        Step(0.5f, 2);
        // A failed ASSERT in a void helper leaves the helper, not the test, so after such a
        // failure the caller goes on with a match that was not started.
        ASSERT_TRUE(ads->rewarded().available());
        Press("SafeArea/MainMenu/ButtonsPanel/PlayButton");
        Press(mode == GameMode::Time ? ui->selectGameModeWindow->timeModeButton
                                     : ui->selectGameModeWindow->infinityModeButton);
        ASSERT_NE(manager->playerCar(), nullptr);
    }

    // Presses the screen's ad button and ends the mock ad watched or not.
    void WatchAd(AdButtonWithProgress& button, bool watched)
    {
        // The press goes through the pointer like a player's tap, so the button has to be active
        // and reachable at this moment.
        Press(button.button);
        // The mock ad opens after its simulated loading, in real time.
        HalvornTools::Ads::RewardedNativeWindow* dialog = nullptr;
        // Steps at most 20 times 0.1 s, two seconds in all, and stops at the first step after
        // which the dialog exists. An ad that does not open fails the assertion below instead of
        // hanging the test.
        for (int i = 0; i < 20 && !dialog; ++i) {
            Step(0.1f);
            dialog = Engine::Object::FindObjectOfType<HalvornTools::Ads::RewardedNativeWindow>();
        }
        ASSERT_NE(dialog, nullptr);
        // While the ad is open the game time stands still, which keeps the countdown behind it
        // from ending the offer.
        EXPECT_TRUE(GameTime::paused());
        EXPECT_TRUE(button.inProgressShown());
        if (watched) dialog->OnCompleteInstantlyPressed();
        else dialog->OnFailInstantlyPressed();
        // The result of the ad takes effect over the next step; the pause is checked after it.
        Step();
        EXPECT_FALSE(GameTime::paused());
    }

    // Brings the balance to an exact number from either side. Going from 0 to 250, a doubled
    // credit would give 500 and the second line pays 250 back; going from 300 to 249, the first
    // line is skipped and 51 are paid.
    void SetCoins(int count)
    {
        // Credits may be multiplied: top up, then pay back what is over.
        if (count > meta->CoinsCount()) meta->AddCoins(count - meta->CoinsCount(), false);
        if (meta->CoinsCount() > count) meta->PayCoins(meta->CoinsCount() - count);
        ASSERT_EQ(meta->CoinsCount(), count);
    }

    // Reads the stored counter afresh on each call. Tests compare it with a value taken before the
    // continue, so they do not depend on where the counter starts.
    static int Continues() { return CarsAnalytics::LoadCounters(CarsAnalytics::CountersType::continue_count); }

    // Follows the ui pointer, so it may be called only once Start has resolved it.
    UILastChanceMenu& lastChance() const { return *ui->lastChanceWindow; }
    UITimeIsUpWindow& timeIsUp() const { return *ui->timeIsUpWindow; }

    // Set by StartMatch and null before it.
    PebbloADS* ads = nullptr;
};

TEST_F(LastChanceTest, ACrashOffersTheSecondChanceWhoseCountdownEndsInTheGameOver)
{
    StartMatch(GameMode::Infinity);
    // The length of 20 is checked again on the game over screen at the end of the countdown, which
    // proves that the wait does not lose the result.
    Die(20, 4);
    ASSERT_TRUE(lastChance().visible);
    EXPECT_EQ(ui->activeMenu, &lastChance());
    EXPECT_FALSE(ui->gameOverWindow->visible);
    EXPECT_FALSE(minimap->gameObject()->activeSelf());
    // The whole seconds left, the share left, and the refuse button only after 2 s.
    const struct {
        // The countdown value to reach. The label rounds the time left up: at 0.5 s there are 4.5
        // s left and it reads 5, at 4.5 s half a second is left and it reads 1. The bar is not
        // rounded: at 2.0 s it stands at 3 / 5 = 0.6.
        float at;
        const char* label;
        bool refuse;
    } steps[] = {{0.5f, "5", false}, {1.5f, "4", false}, {2.0f, "3", true}, {4.5f, "1", true}};
    // Die has already run a frame, so the countdown may be past zero. Starting from its real value
    // makes the steps land on the listed marks.
    float elapsed = lastChance().countdown;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.at);
        Step(step.at - elapsed);
        elapsed = step.at;
        EXPECT_NEAR(lastChance().countdown, step.at, 1e-3f);
        EXPECT_EQ(TextOf(lastChance().countdownText), step.label);
        EXPECT_NEAR(lastChance().progressBar->fillAmount, (5 - step.at) / 5, 1e-3f);
        EXPECT_EQ(lastChance().noThanksButton->gameObject()->activeSelf(), step.refuse);
        EXPECT_TRUE(lastChance().visible);
    }
    // 4.5 s plus this half second completes the five, and the offer gives way to the game over
    // without a press.
    Step(0.5f);
    EXPECT_FALSE(lastChance().visible);
    ASSERT_TRUE(ui->gameOverWindow->visible);
    EXPECT_EQ(TextOf(ui->gameOverWindow->carLength), "20");
    EXPECT_EQ(manager->playerCar(), nullptr);

    // Shown again, it starts afresh.
    Press(ui->gameOverWindow->tryAgainButton);
    // A different length and place, in a second match, show that the window can be used again
    // after it has run out.
    Die(8, 2);
    ASSERT_TRUE(lastChance().visible);
    EXPECT_EQ(TextOf(lastChance().countdownText), "5");
    EXPECT_FALSE(lastChance().noThanksButton->gameObject()->activeSelf());
    // The tolerance of 0.02 is a tenth of a second out of five, room for the frame that Die runs.
    EXPECT_NEAR(lastChance().progressBar->fillAmount, 1.0f, 0.02f);
}

// 250 coins continue at half the length at death, never below the start length.
TEST_F(LastChanceTest, CoinsPayTheContinueAtHalfTheLength)
{
    StartMatch(GameMode::Infinity);
    // Half of 20 is 10. Half of 4 would be 2, which is raised to the start length 3. The balances
    // cover paying with the exact price, leaving 0, and with more, leaving 50.
    const struct {
        float death;
        int coins;
        int respawned;
    } cases[] = {{20, 250, 10}, {4, 300, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.death);
        // Set for each case because the payment before it has changed the balance. The second case
        // dies in the match that the first one continued, so a continued match can offer the
        // chance again.
        SetCoins(c.coins);
        const int continues = Continues();
        Die(c.death, 3);
        ASSERT_TRUE(lastChance().visible);
        Press(lastChance().buyForCoinsButton);
        EXPECT_FALSE(lastChance().visible);
        EXPECT_FALSE(ui->gameOverWindow->visible);
        EXPECT_EQ(meta->CoinsCount(), c.coins - 250);
        EXPECT_EQ(Continues(), continues + 1);
        ASSERT_NE(manager->playerCar(), nullptr);
        EXPECT_EQ(manager->playerCar()->CarLength(), c.respawned);
        EXPECT_TRUE(minimap->gameObject()->activeSelf());
        // Back in the match: the countdown no longer runs towards the game over.
        Step(1.0f, 6);
        // The six seconds just stepped outlast the five-second countdown, so one still running
        // would have ended the match by now.
        EXPECT_FALSE(ui->gameOverWindow->visible);
    }
}

TEST_F(LastChanceTest, TooFewCoinsOpenTheShopAndFreezeTheCountdownUntilItCloses)
{
    StartMatch(GameMode::Infinity);
    // One coin below the price, the highest balance that must still be refused.
    SetCoins(249);
    Die(20, 3);
    Step(1.0f);
    Press(lastChance().buyForCoinsButton);
    auto* shop = Engine::Object::FindObjectOfType<ShopWindow>();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(shop->shown());
    EXPECT_TRUE(GameTime::paused());
    EXPECT_TRUE(lastChance().visible);
    EXPECT_EQ(meta->CoinsCount(), 249);
    // Taken with the shop already open. The ten seconds stepped next are twice the whole
    // countdown, and the value must come out exactly equal, not merely close.
    const float frozen = lastChance().countdown;
    Step(1.0f, 10);
    EXPECT_EQ(lastChance().countdown, frozen);
    EXPECT_TRUE(lastChance().visible);

    Press(shop->close);
    EXPECT_FALSE(GameTime::paused());
    Step(1.0f);
    // The countdown goes on from where it froze, about two seconds in, and does not start over.
    EXPECT_NEAR(lastChance().countdown, frozen + 1.0f, 0.05f);
    EXPECT_TRUE(lastChance().visible);
    EXPECT_EQ(manager->playerCar(), nullptr);
}

// A watched ad continues; a failed one continues nothing and leaves the countdown running.
// Either way the button's progress indicator goes off.
class LastChanceAdTest : public LastChanceTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LastChanceAdTest, TheAdContinuesOnlyWhenWatchedAndItsIndicatorAlwaysGoesOff)
{
    const bool watched = GetParam();
    StartMatch(GameMode::Infinity);
    // Read before the death, so the two outcomes can be told apart as one more continue or the
    // same number.
    const int continues = Continues();
    Die(30, 2);
    ASSERT_TRUE(lastChance().visible);
    Step(1.0f);
    WatchAd(*lastChance().adButton, watched);
    EXPECT_FALSE(lastChance().adButton->inProgressShown());
    // Nothing was credited in this test, so the balance stays at 0 whichever way the ad ends: the
    // ad costs no coins and pays none.
    EXPECT_EQ(meta->CoinsCount(), 0);
    if (watched) {
        EXPECT_FALSE(lastChance().visible);
        EXPECT_FALSE(ui->gameOverWindow->visible);
        EXPECT_EQ(Continues(), continues + 1);
        ASSERT_NE(manager->playerCar(), nullptr);
        // Half of 30, the same halving as for a paid continue.
        EXPECT_EQ(manager->playerCar()->CarLength(), 15);
        return;
    }
    EXPECT_TRUE(lastChance().visible);
    EXPECT_EQ(Continues(), continues);
    EXPECT_EQ(manager->playerCar(), nullptr);
    const float before = lastChance().countdown;
    Step(0.5f);
    EXPECT_NEAR(lastChance().countdown, before + 0.5f, 1e-3f);
    // One second ran before the ad and half a second after it; five more pass the end of the
    // countdown, so a failed ad only delays the game over.
    Step(1.0f, 5);
    EXPECT_TRUE(ui->gameOverWindow->visible);
}

INSTANTIATE_TEST_SUITE_P(Results, LastChanceAdTest, ::testing::Values(true, false));

// In the timed mode the continue keeps the match clock's whole seconds, even none.
TEST_F(LastChanceTest, ATimedContinueRestartsTheClockFromItsWholeSecondsLeft)
{
    // 12.8 s left become 12 by the ad, 0.6 s become 0 by coins, so both ways of continuing are
    // covered in one match.
    const struct {
        float left;
        bool byAd;
        float restarted;
    } cases[] = {{12.8f, true, 12.0f}, {0.6f, false, 0.0f}};
    StartMatch(GameMode::Time);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.left);
        // Whole seconds first, cut down so the clock is not overshot, then the rest in one short
        // step. With 360 s on the clock and 12.8 wanted, that is 347 steps of a second and one of
        // about 0.2.
        Step(1.0f, static_cast<int>(ui->uiTimeGamemodeTimer->lastDuration() - c.left));
        Step(ui->uiTimeGamemodeTimer->lastDuration() - c.left);
        ASSERT_NEAR(ui->uiTimeGamemodeTimer->lastDuration(), c.left, 0.01f);
        SetCoins(250);
        Die(20, 5);
        ASSERT_TRUE(lastChance().visible);
        // The clock has to stand still during the offer, or the seconds kept by the continue would
        // depend on how long the player hesitates.
        EXPECT_FALSE(ui->uiTimeGamemodeTimer->running());
        if (c.byAd) WatchAd(*lastChance().adButton, true);
        else Press(lastChance().buyForCoinsButton);
        EXPECT_FALSE(lastChance().visible);
        if (c.restarted == 0) {
            // No whole second left: the fresh clock runs out at once and time is up.
            Step();
            EXPECT_TRUE(timeIsUp().visible);
            EXPECT_EQ(manager->playerCar(), nullptr);
            continue;
        }
        ASSERT_NE(manager->playerCar(), nullptr);
        EXPECT_TRUE(ui->uiTimeGamemodeTimer->running());
        // A few frames may have run since the restart, so the value lies just under the whole
        // second: above 11.9 and at most 12.0. The upper bound rules out 12.8, the time before the
        // cut.
        EXPECT_LE(ui->uiTimeGamemodeTimer->lastDuration(), c.restarted);
        EXPECT_GT(ui->uiTimeGamemodeTimer->lastDuration(), c.restarted - 0.1f);
    }
}

TEST_F(LastChanceTest, TimeIsUpShowsTheResultAndItsAdGivesAFullClock)
{
    StartMatch(GameMode::Time);
    const int continues = Continues();
    // Set directly, as the car does not grow here. The window shows this 42, and the continue
    // below halves it to 21.
    manager->playerCar()->maxCarLength = 42;
    meta->SetPlayerPlace(6);
    // Ends the match by a direct call instead of stepping through the six minutes of the clock.
    manager->OnTimeGameModeTimeIsUp();
    Frame();
    EXPECT_EQ(manager->playerCar(), nullptr);
    ASSERT_TRUE(timeIsUp().visible);
    EXPECT_FALSE(lastChance().visible);
    EXPECT_EQ(TextOf(timeIsUp().carSizeLabel), "42");
    EXPECT_EQ(TextOf(timeIsUp().placeLabel), "6");
    EXPECT_EQ(TextOf(timeIsUp().timerLabel), "15");
    EXPECT_FALSE(timeIsUp().noThanksButton->gameObject()->activeSelf());
    // Two of the fifteen seconds pass: the label falls to 13, the refuse button appears, and the
    // bar stands at 13 / 15, about 0.87.
    Step(1.0f, 2);
    EXPECT_EQ(TextOf(timeIsUp().timerLabel), "13");
    EXPECT_TRUE(timeIsUp().noThanksButton->gameObject()->activeSelf());
    EXPECT_NEAR(timeIsUp().progressBar->fillAmount, 13.0f / 15, 0.01f);

    WatchAd(*timeIsUp().adButton, true);
    EXPECT_FALSE(timeIsUp().visible);
    EXPECT_FALSE(ui->gameOverWindow->visible);
    EXPECT_FALSE(timeIsUp().adButton->inProgressShown());
    ASSERT_NE(manager->playerCar(), nullptr);
    EXPECT_EQ(manager->playerCar()->CarLength(), 21);
    EXPECT_TRUE(ui->uiTimeGamemodeTimer->running());
    // This continue starts the clock at its full 360 s, unlike the last chance, which keeps the
    // whole seconds left.
    EXPECT_NEAR(ui->uiTimeGamemodeTimer->lastDuration(), 360.0f, 0.1f);
    EXPECT_EQ(Continues(), continues); // only the last chance counts continues
}

TEST_F(LastChanceTest, TimeIsUpEndsInTheGameOverAfterFifteenSecondsOrOnRefusal)
{
    StartMatch(GameMode::Time);
    manager->OnTimeGameModeTimeIsUp();
    // Fourteen steps stop one second short of the end, so both sides of the limit are checked.
    Step(1.0f, 14);
    EXPECT_TRUE(timeIsUp().visible);
    EXPECT_EQ(TextOf(timeIsUp().timerLabel), "1");
    Step(1.0f);
    EXPECT_FALSE(timeIsUp().visible);
    ASSERT_TRUE(ui->gameOverWindow->visible);

    Press(ui->gameOverWindow->tryAgainButton);
    // A second match of the same mode, ended the same way, is refused by button instead of being
    // left to run out.
    manager->OnTimeGameModeTimeIsUp();
    Decline();
    EXPECT_TRUE(ui->gameOverWindow->visible);
    EXPECT_EQ(manager->playerCar(), nullptr);
}

} // namespace
