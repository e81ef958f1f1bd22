/*
 * Checks the player's money, experience and match counters through the meta facade. Each test
 * calls MakeScene before touching the facade, then changes state through it or the objects behind
 * it and reads the result back. Credits of coins and experience arrive doubled, which the expected
 * figures take into account.
 */
#include "game/meta/CarLevel.h"
#include "game/meta/CarMoney.h"
#include "MetaFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Roadix;

class PlayerMetaTest : public Tests::MetaFixture {};

TEST_F(PlayerMetaTest, EveryCoinIsCreditedTwice)
{
    MakeScene();
    // The flag makes no difference to the doubling: 1 gives 2, then 5 gives 10 more, 12 in all.
    // Payments are taken as they stand, so 12 - 20 = -8.
    meta->AddCoins(1, true);
    EXPECT_EQ(root->playerMoney->amount(), 2);
    meta->AddCoins(5, false);
    EXPECT_EQ(meta->CoinsCount(), 12);
    meta->PayCoins(20);
    EXPECT_EQ(meta->CoinsCount(), -8); // the facade does not check a payment
}

TEST_F(PlayerMetaTest, CoinsCountRoundsHalvesToTheEvenNeighbour)
{
    MakeScene();
    // 249.999 must give 250, so cutting off the fraction would fail, and 2.5 giving 2 rules out
    // rounding halves up.
    const std::pair<double, int> cases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {249.999, 250}, {2.4, 2}, {-3.6, -4}};
    for (const auto& [amount, count] : cases) {
        root->playerMoney->SetStartMoney(amount);
        EXPECT_EQ(meta->CoinsCount(), count) << amount;
    }
}

TEST_F(PlayerMetaTest, ExperienceFollowsTheDoublingCurve)
{
    MakeScene();
    // Running totals are 4, 8, 16, 32, 64; a level's need is its total less the one before, with 0
    // before level 1.
    const float needs[] = {4, 4, 8, 16, 32};
    for (int level = 1; level <= 5; ++level) {
        EXPECT_EQ(meta->CalcExpForNextLevel(level), needs[level - 1]) << level;
        EXPECT_EQ(root->playerLevel->GetExpForNextLevel(level), needs[level - 1]) << level;
    }
    EXPECT_EQ(meta->CalcTotalNextExp(0), 0);
    EXPECT_EQ(meta->CalcTotalNextExp(-3), 0);
    EXPECT_EQ(meta->StartExp(), 0);
    EXPECT_EQ(meta->NextExp(), 4);

    meta->AddExp(0);
    meta->AddExp(-1);
    EXPECT_EQ(meta->CurrentExp(), 0);
    meta->AddExp(1.5f); // 3 experience: not yet a level-up
    meta->IncLevel();
    EXPECT_EQ(meta->Level(), 1);
    meta->AddExp(0.5f);
    EXPECT_EQ(meta->CurrentExp(), 4);
    meta->IncLevel();
    EXPECT_EQ(meta->Level(), 2);
    EXPECT_EQ(meta->CurrentExp(), 0);
    meta->AddExp(2);
    EXPECT_TRUE(root->playerLevel->levelupAvailable());
}

TEST_F(PlayerMetaTest, TheCurveReadsTheSettings)
{
    MakeScene();
    settings->playerSettings->levelExpBase = 2;
    settings->playerSettings->nextLevelCoef = 3;
    // 2 * 3^2 = 18 for level 1 and 2 * 3^3 = 54 for level 2.
    EXPECT_EQ(meta->CalcTotalNextExp(1), 18);
    EXPECT_EQ(meta->CalcExpForNextLevel(2), 54 - 18);
}

TEST_F(PlayerMetaTest, StatisticsAndGameCounters)
{
    MakeScene();
    meta->SetSessionFood(9);
    meta->SetTotalFood(20);
    meta->AddKill();
    meta->AddKill();
    meta->AddDeath();
    // A restart counts as a game played but leaves the session food alone; only StartGame clears
    // it.
    meta->RestartGame();
    EXPECT_EQ(meta->SessionFood(), 9);
    meta->StartGame();
    EXPECT_EQ(meta->SessionFood(), 0);
    EXPECT_EQ(meta->TotalFood(), 20);
    EXPECT_EQ(meta->TotalKills(), 2);
    EXPECT_EQ(meta->TotalDeaths(), 1);
    EXPECT_EQ(meta->GamesPlayedInSession(), 2);
    EXPECT_EQ(meta->Nickname(), "Player");
    meta->SetStat([](CarStats& s) { s.PlayerPlace = 3; });
    EXPECT_EQ(meta->PlayerPlace(), 3);
}

} // namespace
