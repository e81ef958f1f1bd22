/*
 * Checks the in-match scoreboard: row order, number format, the player's colour, crowns, emptied
 * rows and the refresh timer. Most tests set car lengths by hand and call Refresh directly, then
 * read the rows through the fixture's helpers; the others let time pass so that the board
 * refreshes itself. A refresh also saves the player's place, counted from 1, in the progress data.
 */
#include "HudFixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace Roadix;

class UIScoreboardTest : public Tests::HudFixture {};

// Longest first, then the later nickname, then the higher id.
TEST_F(UIScoreboardTest, RowsAreOrderedByLengthThenNicknameThenIdAllDescending)
{
    StartMatch();
    // Puts the remaining cars, the player's too, below the 9s, so the five set up here fill the
    // top rows.
    AllLengths(1);
    const struct {
        float length;
        const char* nickname;
        int id;
    } cars[] = {{9, "Bob", 103}, {9, "Bob", 107}, {9, "Cid", 101}, {12, "Al", 100}, {9, "Bob", 105}};
    std::vector<Car*> bots = Bots();
    ASSERT_GE(bots.size(), std::size(cars));
    for (std::size_t i = 0; i < std::size(cars); ++i) {
        bots[i]->maxCarLength = cars[i].length;
        bots[i]->Nickname = cars[i].nickname;
        bots[i]->Id = cars[i].id;
    }
    board->Refresh();
    // Al leads with 12. Among the 9s Cid comes after Bob in the alphabet and so goes first, and
    // the three Bobs fall back on their ids: 107, 105, 103.
    const std::string names[] = {" 1 Al", " 2 Cid", " 3 Bob", " 4 Bob", " 5 Bob"};
    const int ids[] = {100, 101, 107, 105, 103};
    const char* scores[] = {"12", "9", "9", "9", "9"};
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Name(row), names[row]);
        EXPECT_EQ(Score(row), scores[row]);
        EXPECT_TRUE(IsWhite(NameColor(row)));
        EXPECT_EQ(board->cars[static_cast<std::size_t>(row)]->Id, ids[row]);
    }
    EXPECT_EQ(UIScoreboard::AddCharsBefore(7, 2, ' '), " 7");
    EXPECT_EQ(UIScoreboard::AddCharsBefore(15, 2, ' '), "15");
    // The width is a minimum: a longer number is kept whole, not cut.
    EXPECT_EQ(UIScoreboard::AddCharsBefore(123, 2, ' '), "123");
}

TEST_F(UIScoreboardTest, TheLongestPlayerHeadsTheBoardInYellowAndSavesPlaceOne)
{
    StartMatch();
    ASSERT_EQ(manager->carsList().size(), 21u);
    AllLengths(4);
    manager->playerCar()->maxCarLength = 30.7f;
    // Clears the saved place, so the 1 read at the end must come from this refresh.
    meta->SetPlayerPlace(0);
    board->Refresh();
    EXPECT_EQ(Name(0), " 1 Player");
    // The score drops the fraction: 30.7 reads 30, not 31.
    EXPECT_EQ(Score(0), "30");
    EXPECT_TRUE(IsPlayerColor(NameColor(0)));
    EXPECT_TRUE(IsPlayerColor(board->scores[0]->color));
    for (int row = 1; row < UIScoreboard::kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(IsWhite(NameColor(row)));
        EXPECT_EQ(Name(row).substr(0, 3), UIScoreboard::AddCharsBefore(row + 1, 2, ' ') + " ");
        EXPECT_EQ(Score(row), "4");
    }
    EXPECT_EQ(meta->PlayerPlace(), 1);
}

// Further down than the board reaches, the player takes the last row with their own place; a
// player who climbs back gets the row of their place and the last row its leader again.
TEST_F(UIScoreboardTest, APlayerAtPlaceFifteenReplacesTheTenthRowAndSavesFifteen)
{
    StartMatch();
    AllLengths(2);
    std::vector<Car*> bots = Bots();
    // Fourteen bots get 40 down to 27 and the rest stay at 2, so the player's 5 makes place 15.
    for (int i = 0; i < 14; ++i) {
        bots[static_cast<std::size_t>(i)]->maxCarLength = 40.0f - i;
        bots[static_cast<std::size_t>(i)]->Nickname = "Bot" + std::to_string(i);
    }
    manager->playerCar()->maxCarLength = 5;
    manager->playerCar()->IsVip = true;
    board->Refresh();
    for (int row = 0; row < 9; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Name(row), UIScoreboard::AddCharsBefore(row + 1, 2, ' ') + " Bot" + std::to_string(row));
        EXPECT_EQ(Score(row), std::to_string(40 - row));
        EXPECT_TRUE(IsWhite(NameColor(row)));
        EXPECT_FALSE(Crown(row));
    }
    EXPECT_EQ(Name(9), "15 Player");
    EXPECT_EQ(Score(9), "5");
    EXPECT_TRUE(IsPlayerColor(NameColor(9)));
    EXPECT_TRUE(Crown(9));
    EXPECT_EQ(meta->PlayerPlace(), 15);
    // Counted from 0, unlike the saved place: 14 here is place 15.
    EXPECT_EQ(board->GetMyPlace(), 14);

    manager->playerCar()->maxCarLength = 37.5f; // between Bot2 (38) and Bot3 (37): place 4
    board->Refresh();
    EXPECT_EQ(Name(3), " 4 Player");
    EXPECT_TRUE(IsPlayerColor(NameColor(3)));
    // Bot0 to Bot2 hold places 1 to 3 and the player 4, which moves Bot3 to place 5 and Bot8 to
    // place 10.
    EXPECT_EQ(Name(9), "10 Bot8");
    EXPECT_TRUE(IsWhite(NameColor(9)));
    EXPECT_FALSE(Crown(9));
    EXPECT_EQ(meta->PlayerPlace(), 4);
}

TEST_F(UIScoreboardTest, FiveCarsLeaveTheLastFiveRowsEmptyWithoutCrowns)
{
    StartMatch();
    // Fills all the crowns first, so the empty rows below show that a refresh takes a crown away
    // again.
    for (Car* car : manager->carsList()) car->IsVip = true;
    board->Refresh();
    for (int row = 0; row < UIScoreboard::kRows; ++row) EXPECT_TRUE(Crown(row)) << row;

    // Four computer cars and the player's; no more come while the test looks.
    settings->generalSettings->enemyBotCount = 5;
    // Bots returns its own list, so the indices hold while cars die and the manager's list
    // shrinks.
    std::vector<Car*> bots = Bots();
    for (std::size_t i = 4; i < bots.size(); ++i) {
        bots[i]->immortalTime = 0;
        bots[i]->Die(nullptr);
    }
    ASSERT_EQ(manager->carsList().size(), 5u);
    // Longer than the one-second interval, so the board refreshes by itself.
    Step(1.1f);
    ASSERT_EQ(manager->carsList().size(), 5u);
    for (int row = 0; row < 5; ++row) {
        SCOPED_TRACE(row);
        EXPECT_FALSE(Name(row).empty());
        EXPECT_FALSE(Score(row).empty());
        EXPECT_TRUE(Crown(row));
    }
    for (int row = 5; row < UIScoreboard::kRows; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(Name(row), "");
        EXPECT_EQ(Score(row), "");
        EXPECT_FALSE(Crown(row));
    }
}

// The rows follow the cars once a second, and only while the board is shown: in a match, not
// on the menu or the second chance.
TEST_F(UIScoreboardTest, TheBoardRefreshesOnceASecondAndShowsOnlyDuringAMatch)
{
    // Starts by hand instead of through StartMatch, because the board must be seen hidden on the
    // menu first. That leaves the board pointer to be set here before Name can be used.
    Start();
    EXPECT_FALSE(ui->scoreboard->gameObject()->activeInHierarchy());
    Press("SafeArea/MainMenu/ButtonsPanel/PlayButton");
    Press(ui->selectGameModeWindow->infinityModeButton);
    board = ui->scoreboard;
    EXPECT_TRUE(board->gameObject()->activeInHierarchy());
    AllLengths(3);
    manager->playerCar()->maxCarLength = 50;
    Step(1.1f);
    EXPECT_EQ(Name(0), " 1 Player");
    const float refreshed = board->updateTickTime;

    Bots().front()->maxCarLength = 60;
    // Half a second is too short for a refresh: the bot's 60 is not on the board yet and the tick
    // time is unchanged. The next 0.6 s bring the total to 1.1 s.
    Step(0.5f);
    EXPECT_EQ(Name(0), " 1 Player");
    EXPECT_EQ(board->updateTickTime, refreshed);
    Step(0.6f);
    EXPECT_EQ(Name(1), " 2 Player");
    EXPECT_EQ(meta->PlayerPlace(), 2);

    Die(50, 2);
    EXPECT_FALSE(board->gameObject()->activeInHierarchy());
    ASSERT_TRUE(ui->lastChanceWindow->visible);
}

} // namespace
