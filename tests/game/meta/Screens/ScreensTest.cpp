/*
 * Walks through the screens as a player would, from the main menu into a match, through the game
 * over and back, with the windows that come in between: level up, reward, rating prompt, profile
 * and settings. Tests call Start first and then act through taps and keys, or call the UIManager
 * directly where a window would otherwise need a long way to reach. Results are read from which
 * windows are visible, which one is active, the label texts and the saved player data. Several
 * tests reopen a screen to show that state set earlier survives or is cleared as intended.
 */
#include "ScreensFixture.h"
#include "game/meta/RateUs/UIRateUsWindow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Roadix;

// Adds nothing to the fixture; it gives the suite its name and a base for the parameterised tests
// below.
class ScreensTest : public Tests::ScreensFixture {};

TEST_F(ScreensTest, TheMenuLeadsThroughTheModeSelectionIntoAMatch)
{
    Start();
    EXPECT_TRUE(ui->mainMenu->visible);
    EXPECT_EQ(ui->activeMenu, ui->mainMenu);
    EXPECT_FALSE(CoreShown());
    EXPECT_FALSE(minimap->gameObject()->activeSelf());
    EXPECT_EQ(manager->playerCar(), nullptr);

    // Closing the selection leaves the menu as it was.
    Press("SafeArea/MainMenu/ButtonsPanel/PlayButton");
    // The selection lies over the menu without replacing it, so both are visible at once.
    EXPECT_TRUE(ui->selectGameModeWindow->visible);
    EXPECT_TRUE(ui->mainMenu->visible);
    Press(ui->selectGameModeWindow->closeButton);
    EXPECT_FALSE(ui->selectGameModeWindow->visible);
    EXPECT_TRUE(ui->mainMenu->visible);
    EXPECT_EQ(manager->playerCar(), nullptr);

    // A value other than zero, so that the check for 0 below proves that a start from the menu
    // clears it.
    meta->SetSessionFood(7);
    Press("SafeArea/MainMenu/ButtonsPanel/PlayButton");
    Press(ui->selectGameModeWindow->infinityModeButton);
    ASSERT_NE(manager->playerCar(), nullptr);
    EXPECT_EQ(settings->generalSettings->gameMode(), GameMode::Infinity);
    EXPECT_FALSE(ui->mainMenu->visible);
    EXPECT_FALSE(ui->selectGameModeWindow->visible);
    EXPECT_TRUE(CoreShown());
    EXPECT_TRUE(minimap->gameObject()->activeSelf());
    // The match clock belongs to the timed mode and stays off here.
    EXPECT_FALSE(ui->uiTimeGamemodeTimer->running());
    EXPECT_EQ(meta->SessionFood(), 0.0f);
    EXPECT_EQ(meta->GamesPlayedInSession(), 1);
    EXPECT_EQ(meta->GamesPlayed(), 1);
}

// Try again starts a new match of the mode just played, within the tap; the session's count
// goes up after it, and the session's food stays.
class TryAgainTest : public ScreensTest, public ::testing::WithParamInterface<GameMode> {};

TEST_P(TryAgainTest, GameOverShowsLengthAndPlaceAndTryAgainPlaysTheSameMode)
{
    // The test runs once for each mode, and the checks on the clock turn on this value.
    const GameMode mode = GetParam();
    Start();
    Press("SafeArea/MainMenu/ButtonsPanel/PlayButton");
    Press(mode == GameMode::Time ? ui->selectGameModeWindow->timeModeButton
                                 : ui->selectGameModeWindow->infinityModeButton);
    EXPECT_EQ(ui->uiTimeGamemodeTimer->running(), mode == GameMode::Time);
    Frame();
    // The fraction is chosen so that rounding would give 43; the screen must show 42.
    DieToGameOver(42.6f, 3);
    ASSERT_TRUE(ui->gameOverWindow->visible);
    EXPECT_EQ(ui->activeMenu, ui->gameOverWindow);
    EXPECT_EQ(TextOf(ui->gameOverWindow->carLength), "42");
    EXPECT_EQ(TextOf(ui->gameOverWindow->playerPlace), "3");
    EXPECT_FALSE(minimap->gameObject()->activeSelf());
    EXPECT_FALSE(ui->uiTimeGamemodeTimer->running());

    // Set after the game over and expected unchanged below, whereas a start from the menu sets it
    // back to 0.
    meta->SetSessionFood(5);
    Press(ui->gameOverWindow->tryAgainButton);
    ASSERT_NE(manager->playerCar(), nullptr);
    EXPECT_FALSE(ui->gameOverWindow->visible);
    EXPECT_FALSE(ui->mainMenu->visible);
    EXPECT_EQ(settings->generalSettings->gameMode(), mode);
    EXPECT_EQ(ui->uiTimeGamemodeTimer->running(), mode == GameMode::Time);
    if (mode == GameMode::Time) {
        // The new match gets a full six-minute clock, not what was left of the last one.
        EXPECT_NEAR(ui->uiTimeGamemodeTimer->lastDuration(), 360.0f, 0.1f);
    }
    // The first match made both counts 1; trying again adds one to each.
    EXPECT_EQ(meta->GamesPlayedInSession(), 2);
    EXPECT_EQ(meta->GamesPlayed(), 2);
    EXPECT_EQ(meta->SessionFood(), 5.0f);
    EXPECT_TRUE(CoreShown());
    EXPECT_TRUE(minimap->gameObject()->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Modes, TryAgainTest, ::testing::Values(GameMode::Infinity, GameMode::Time));

TEST_F(ScreensTest, TheTimedMatchsEndLeadsToGameOverAndMenuGoesBackToTheMainMenu)
{
    Start();
    Press("SafeArea/MainMenu/ButtonsPanel/PlayButton");
    Press(ui->selectGameModeWindow->timeModeButton);
    ASSERT_NE(manager->playerCar(), nullptr);
    EXPECT_EQ(ui->uiTimeGamemodeTimer->text(), "6m 0s");
    Step(1.0f, 1);
    EXPECT_EQ(ui->uiTimeGamemodeTimer->text(), "5m 59s");
    // With the second already stepped this makes 359 of the 360, so the match must still be
    // running.
    Step(1.0f, 358);
    EXPECT_EQ(ui->uiTimeGamemodeTimer->text(), "0m 1s");
    EXPECT_FALSE(ui->gameOverWindow->visible);
    // One second is left and two are stepped, so a small rounding error in the summed steps cannot
    // keep the clock above zero.
    Step(1.0f, 2);
    EXPECT_EQ(manager->playerCar(), nullptr);
    ASSERT_TRUE(ui->timeIsUpWindow->visible);
    // The end of time makes its own offer first; the game over comes only after it is refused.
    Decline();
    ASSERT_TRUE(ui->gameOverWindow->visible);

    // The menu button is the way out of the game over, and with no level gained it leads straight
    // to the main menu.
    Press(ui->gameOverWindow->menuButton);
    EXPECT_FALSE(ui->gameOverWindow->visible);
    EXPECT_TRUE(ui->mainMenu->visible);
    EXPECT_FALSE(CoreShown());
    EXPECT_TRUE(ui->mainMenuButtonsPanel->activeSelf());
}

TEST_F(ScreensTest, SharingTheScoreSendsTheTruncatedLengthAndTheLinkAndKeepsTheScreen)
{
    Start();
    Press("SafeArea/MainMenu/ButtonsPanel/PlayButton");
    Press(ui->selectGameModeWindow->infinityModeButton);
    // 17.9 must be shared as 17; rounding would give 18.
    DieToGameOver(17.9f, 8);
    Press(ui->gameOverWindow->shareButton);
    EXPECT_EQ(Shared(), "Try to become the longest car!\nMy score last score is: 17!\n" +
                            HalvornTools::Share::ShareSettings::gameLink());
    EXPECT_TRUE(ui->gameOverWindow->visible);
    // Lengths that are not whole show their decimals on the screen.
    EXPECT_EQ(UIGameOverMenu::LengthText(2.5f), "2.5");
    // The shared text cuts 2.5 down to 2, although the label text for the same length keeps the
    // decimal.
    EXPECT_NE(UIGameOverMenu::ShareText(2.5f).find("is: 2!\n"), std::string::npos);
}

TEST_F(ScreensTest, EnoughExperienceShowsTheLevelUpWindowFirstWhoseCloseLevelsUpAndShares)
{
    Start();
    Press("SafeArea/MainMenu/ButtonsPanel/PlayButton");
    Press(ui->selectGameModeWindow->infinityModeButton);
    meta->AddExp(2); // 4: the requirement of level 1
    DieToGameOver(5, 2);
    // Hidden by hand, so the checks below can tell who touches the panel: the level-up window
    // leaves it hidden, and the return to the main menu shows it again.
    ui->mainMenuButtonsPanel->SetActive(false);
    Press(ui->gameOverWindow->menuButton);
    ASSERT_TRUE(ui->levelUpWindow->visible);
    EXPECT_FALSE(ui->mainMenu->visible);
    EXPECT_FALSE(ui->mainMenuButtonsPanel->activeSelf()); // left as it was
    // The window already names the level to come, while the level itself rises only when the
    // window is closed.
    EXPECT_EQ(TextOf(ui->levelUpWindow->levelText), "2");

    // The toggle is not a button, so it is clicked directly instead of through Press.
    Click(CentreOf(ui->levelUpWindow->shareToggle.Get()));
    ASSERT_TRUE(ui->levelUpWindow->shareToggle->isOn());
    // Closing does three things at once: it raises the level from 1 to 2, uses up the experience,
    // and shares because the toggle is on.
    Press(ui->levelUpWindow->defaultButton);
    EXPECT_EQ(meta->Level(), 2);
    EXPECT_EQ(meta->CurrentExp(), 0.0f);
    EXPECT_EQ(Shared(), "Try to beat my level: 2\n" + HalvornTools::Share::ShareSettings::gameLink());
    EXPECT_FALSE(ui->levelUpWindow->visible);
    EXPECT_TRUE(ui->mainMenu->visible);
    EXPECT_TRUE(ui->mainMenuButtonsPanel->activeSelf());
}

TEST_F(ScreensTest, TheProfileShowsWholeNumbersAndTheNextScreenClosesIt)
{
    Start();
    // A copy is changed and written back whole, so the fields not set below keep their values.
    CarStats stats = meta->stats();
    // Fractions close to the next whole number tell cutting from rounding: 57.9 must read 57 and
    // 123.99 must read 123.
    stats.MaxInSessionCarLength = 57.9f;
    stats.CarLengthTotal = 123.99f;
    stats.TotalFood = 8.5f;
    stats.TotalKills = 4;
    stats.TotalDeaths = 6;
    stats.GamesPlayed = 9;
    meta->SetStats(stats);
    Press("SafeArea/MainMenu/ButtonsPanel/ProfileButton");
    UIProfileMenu& profile = *ui->profileMenu;
    ASSERT_TRUE(profile.visible);
    EXPECT_EQ(ui->activeMenu, ui->mainMenu); // shown over the menu, not made the active screen
    EXPECT_EQ(TextOf(profile.nicknameText), "Player");
    EXPECT_EQ(TextOf(profile.bestResultText), "57");
    EXPECT_EQ(TextOf(profile.totalText), "123");
    EXPECT_EQ(TextOf(profile.foodTotalText), "8");
    EXPECT_EQ(TextOf(profile.killsText), "4");
    EXPECT_EQ(TextOf(profile.deathsText), "6");
    EXPECT_EQ(TextOf(profile.gamesPlayedText), "9");
    Press(profile.closeButton);
    EXPECT_FALSE(profile.visible);
    EXPECT_TRUE(ui->mainMenu->visible);

    // Opened without its button this time, to check that another screen closes the profile with no
    // press on its close button.
    ui->ShowProfileMenu();
    ui->ShowLevelUpWindow();
    EXPECT_FALSE(profile.visible);
    EXPECT_TRUE(ui->levelUpWindow->visible);
}

TEST_F(ScreensTest, EnterPressesTheTopScreensDefaultButtonAndEscapeItsCloseButton)
{
    Start();
    // The menu's default button is the play button, so Enter opens the mode selection.
    Key(SDLK_RETURN);
    EXPECT_TRUE(ui->selectGameModeWindow->visible);
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(ui->selectGameModeWindow->visible);
    EXPECT_TRUE(ui->mainMenu->visible);
    Key(SDLK_ESCAPE); // the menu has no close button
    EXPECT_TRUE(ui->mainMenu->visible);
    Key(SDLK_RETURN);
    // The first Enter opens the selection, the second takes its default button, the endless mode.
    Key(SDLK_RETURN);
    ASSERT_NE(manager->playerCar(), nullptr);
    EXPECT_EQ(settings->generalSettings->gameMode(), GameMode::Infinity);
    Key(SDLK_RETURN); // nothing is shown during the match
    // With no screen on top the key has no target, and the match goes on.
    EXPECT_EQ(ui->topScreen(), nullptr);

    Die(6, 1);
    // The second chance's refuse button waits for its delay; then Escape refuses.
    Key(SDLK_ESCAPE);
    // Escape came right after the crash, before the refuse button was there, so the offer must
    // still stand.
    EXPECT_TRUE(ui->lastChanceWindow->visible);
    // Two seconds bring the refuse button, with about three of the countdown left, so it is the
    // key and not the time that closes the window.
    Step(0.5f, 4);
    Key(SDLK_ESCAPE);
    EXPECT_FALSE(ui->lastChanceWindow->visible);
    ASSERT_TRUE(ui->gameOverWindow->visible);
    // On the game over screen Escape goes to the main menu and does not start another match.
    Key(SDLK_ESCAPE);
    EXPECT_TRUE(ui->mainMenu->visible);
    EXPECT_FALSE(ui->gameOverWindow->visible);
}

TEST_F(ScreensTest, FiveTimesTheLengthStaysChosenAcrossAClosedSelection)
{
    Start();
    // This button opens the same selection but also sets the flag for the longer start.
    Press("SafeArea/MainMenu/ButtonsPanel/PlayX5Button");
    Press(ui->selectGameModeWindow->closeButton);
    EXPECT_TRUE(manager->isX5Size);
    // The ordinary play button does not clear the flag, so the choice made before the closed
    // selection still counts.
    Press("SafeArea/MainMenu/ButtonsPanel/PlayButton");
    Press(ui->selectGameModeWindow->infinityModeButton);
    ASSERT_NE(manager->playerCar(), nullptr);
    // Five times the usual start length of 3. The flag is spent with this match, so the next one
    // starts at the normal length.
    EXPECT_EQ(manager->playerCar()->CarLength(), 15);
    EXPECT_FALSE(manager->isX5Size);
}

TEST_F(ScreensTest, TheRewardWindowAnnouncesTheAmountAndItsRefusalCreditsNothingMore)
{
    Start();
    ui->ShowRewardWindow(50);
    UIRewardWindow& reward = *ui->rewardWindow;
    ASSERT_TRUE(reward.visible);
    EXPECT_FALSE(ui->mainMenuButtonsPanel->activeSelf());
    EXPECT_EQ(TextOf(reward.rewardAmountText), "You got a reward 50 coins!");
    Press(reward.noThanksButton);
    // The test opened the window without crediting the 50, so the balance of 0 shows that neither
    // the window nor its refusal pays anything.
    EXPECT_EQ(meta->CoinsCount(), 0);
    EXPECT_FALSE(reward.visible);
    EXPECT_TRUE(ui->mainMenu->visible);
    EXPECT_TRUE(ui->mainMenuButtonsPanel->activeSelf());

    // The doubling credit flies in through the coins effect.
    Engine::GameObject* effect = Engine::GameObject::Create("MoneySoakEffect");
    // This object has to exist before the doubling, since the coins arrive through it.
    effect->AddComponent<HalvornTools::ECSGame::Player::Money::MoneySoakEffect>();
    ui->ShowRewardWindow(50);
    // Called directly in place of playing an ad to its end.
    reward.AdComplete();
    // Ten seconds leave the coins time to arrive. The balance goes from 0 to 100, twice the
    // announced 50.
    Step(1.0f, 10);
    EXPECT_EQ(meta->CoinsCount(), 100);
    EXPECT_TRUE(ui->mainMenu->visible);
}

TEST_F(ScreensTest, WhenTheRateUsPromptIsDueItComesBetweenTheRewardAndTheMainMenu)
{
    Start();
    ui->ShowRewardWindow(50);
    Press(ui->rewardWindow->noThanksButton);
    EXPECT_TRUE(ui->mainMenu->visible); // not due yet
    // One second more than the five minutes, so the limit is surely passed.
    Step(1.0f, 301);                    // five minutes of play
    ASSERT_TRUE(ui->isRateUsToShow());
    ui->ShowRewardWindow(50);
    // The same press as before now leads to the prompt first, and the main menu follows once that
    // is closed.
    Press(ui->rewardWindow->noThanksButton);
    ASSERT_NE(ui->rateUsWindow, nullptr);
    EXPECT_TRUE(ui->rateUsWindow->visible);
    // The cast gives both sides the same pointer type for the comparison.
    EXPECT_EQ(ui->topScreen(), static_cast<UIMenuBase*>(ui->rateUsWindow));
    Press(ui->rateUsWindow->closeButton);
    EXPECT_FALSE(ui->rateUsWindow->visible);
    EXPECT_TRUE(ui->mainMenu->visible);
    EXPECT_FALSE(ui->isRateUsToShow()); // the next showing waits a day
}

TEST_F(ScreensTest, TheSettingsButtonShowsOnlyWhenASettingsWindowCanOpenAndOpensIt)
{
    Start();
    Engine::GameObject* settingsButton = ui->mainMenu->settingsButton.Get();
    EXPECT_FALSE(settingsButton->activeSelf()); // no window root, no settings window

    Engine::GameObject* windows = Engine::UI::DefaultControls::CreateUIObject("Windows", root());
    Engine::GameObject* settingsObject = Engine::UI::DefaultControls::CreateUIObject("SettingsWindow",
            windows->transform());
    // The settings window and its parent are complete, and the window hidden, before the Windows
    // component is added above it.
    auto* settingsWindow = settingsObject->AddComponent<HalvornTools::SettingsWindow>();
    settingsObject->SetActive(false);
    windows->AddComponent<HalvornTools::UI::Windows>();
    // The menu is shown again so that it decides about the button with the window now there; at
    // Start it had hidden it.
    ui->ShowMainMenu();
    ASSERT_TRUE(settingsButton->activeSelf());
    Press(Engine::Ref<Engine::UI::Button>(settingsButton->GetComponent<Engine::UI::Button>()));
    EXPECT_TRUE(settingsWindow->shown());
    // The menu's keys wait while the window is open.
    Key(SDLK_RETURN);
    // With no window open, the same key on the main menu would have opened the mode selection.
    EXPECT_FALSE(ui->selectGameModeWindow->visible);
}

} // namespace
