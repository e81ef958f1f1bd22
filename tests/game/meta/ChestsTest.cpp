/*
 * Runs the free chest and the quest chest against a wall clock that moves only through Wait,
 * checking locks, countdowns, payouts and the saved records. A claim or a completed quest stores
 * an end stamp in ticks, and availability and remaining time follow from that stamp and the clock.
 * Restarts are played by saving, ending the root and making a new one while the clock keeps its
 * value. Rewards reach the coin count only after Soak has played out the flying coins.
 */
#include "ChestsFixture.h"
#include "HalvornTools/Utils/UtilsNumbers.h"
#include "game/meta/ChestController.h"
#include "game/meta/QuestChestController.h"
#include "game/meta/Quests/QuestsSettings.h"
#include "platform/reflect/Registry.h"

#include <gtest/gtest.h>

namespace {

using namespace Roadix;
using HalvornTools::Utils::ToShownTime;

class ChestsTest : public Tests::ChestsFixture {};

TEST_F(ChestsTest, TheFreeChestComesBackADayLaterOnTheWallClockAlsoWhileTheAppIsClosed)
{
    CarRoot& root = MakeScene();
    ChestController& chest = *root.chest;
    EXPECT_TRUE(chest.freeAvailable());
    EXPECT_EQ(chest.remainingTime(), 0);

    // Taken before the claim, because the stamp is measured from the moment of claiming.
    const std::int64_t claimedAt = now;
    chest.ClaimReward();
    // One day in ticks: 86,400 seconds times 10,000,000 ticks per second.
    EXPECT_EQ(ChestController::data().remainingTimestamp, claimedAt + 864'000'000'000);
    EXPECT_FALSE(chest.freeAvailable());
    EXPECT_EQ(chest.remainingTime(), 86'400);
    Wait(0.5);
    // Part seconds are dropped: 86,399.5 seconds left reads as 86,399.
    EXPECT_EQ(chest.remainingTime(), 86'399);
    EXPECT_EQ(ToShownTime(chest.remainingTime()), "23 h 59 m 59 s");
    // A configured 50 is credited twice over by the money.
    Soak();
    EXPECT_EQ(meta->CoinsCount(), 100);

    // The app closes for most of the day; the wait went on meanwhile.
    meta->Save();
    EndRoot();
    // Together with the earlier half second, 86,399.5 seconds have passed, so half a second is
    // left. It reads as 0 although the chest is still locked, so a remaining time of 0 does not
    // mean free.
    Wait(86'399);
    CarRoot& again = MakeRoot();
    EXPECT_FALSE(again.chest->freeAvailable());
    EXPECT_EQ(again.chest->remainingTime(), 0);
    Wait(0.5);
    EXPECT_FALSE(again.chest->freeAvailable()) << "exactly at the stamp it is not free yet";
    // The smallest step past the stamp is enough, as the comparison is strict.
    Wait(0.001);
    EXPECT_TRUE(again.chest->freeAvailable());

    // A clock moved back lengthens the wait.
    again.chest->ClaimReward();
    Wait(-3600);
    // The new stamp is 86,400 seconds ahead, and moving the clock back an hour adds 3,600.
    EXPECT_EQ(again.chest->remainingTime(), 90'000);
    again.chest->DebugTimeout();
    EXPECT_TRUE(again.chest->freeAvailable());
}

TEST_F(ChestsTest, TheQuestChestIsLockedThreeHoursUnlessAnAdOpensItAndPaysTwiceItsReward)
{
    CarRoot& root = MakeScene();
    QuestChestController& chest = *root.questChest;
    EXPECT_FALSE(chest.ChesIsAvailable());

    chest.QuestComplete();
    EXPECT_TRUE(chest.ChesIsAvailable());
    EXPECT_FALSE(chest.canBeOpen());
    // Three hours is the lock used when the scene holds no QuestsSettings.
    EXPECT_EQ(chest.remainingTime(), 10'800);
    Wait(600);
    // 10,200 seconds are left; the zero seconds are left out of the text.
    EXPECT_EQ(ToShownTime(chest.remainingTime()), "2 h 50 m");

    // Saved across a restart, still locked.
    meta->Save();
    EndRoot();
    CarRoot& again = MakeRoot();
    EXPECT_TRUE(again.questChest->ChesIsAvailable());
    EXPECT_FALSE(again.questChest->canBeOpen());

    // Unlocking ends the wait but keeps the chest available, so the reward still has to be
    // claimed.
    again.questChest->UnlockChest();
    EXPECT_TRUE(again.questChest->canBeOpen());
    EXPECT_TRUE(again.questChest->ChesIsAvailable());
    EXPECT_EQ(again.questChest->remainingTime(), 0);
    again.questChest->ClaimReward();
    EXPECT_FALSE(again.questChest->ChesIsAvailable());
    // Claiming clears the stamp, so the chest stays away until another quest is completed.
    EXPECT_EQ(QuestChestController::data().remainingTimestamp, 0);
    Soak();
    EXPECT_EQ(meta->CoinsCount(), 200);
}

TEST_F(ChestsTest, TheQuestChestOpensByTheClockAndItsLockFollowsTheQuestsSettings)
{
    CarRoot& root = MakeScene();
    // Added before the quest completes, since the lock length goes into the stamp at that point.
    auto* quests = settings->gameObject()->AddComponent<QuestsSettings>();
    quests->QuestChestLockedTime = 60;
    root.questChest->QuestComplete();
    EXPECT_EQ(root.questChest->remainingTime(), 60);
    Wait(60.5);
    EXPECT_TRUE(root.questChest->canBeOpen());
    EXPECT_TRUE(root.questChest->ChesIsAvailable());
}

TEST_F(ChestsTest, TheChestRecordsAreSavedUnderTheirNestedNames)
{
    MakeScene();
    auto& registry = Reflect::Registry::Global();
    ASSERT_NE(registry.Find<ChestController::Chest>(), nullptr);
    // The plus sign joins a nested type to its outer class, which keeps the two records named
    // Chest apart.
    EXPECT_EQ(registry.Find<ChestController::Chest>()->fullName, "Roadix.ChestController+Chest");
    const auto* quest = registry.Find<QuestChestController::Chest>();
    ASSERT_NE(quest, nullptr);
    EXPECT_EQ(quest->fullName, "Roadix.QuestChestController+Chest");
    ASSERT_EQ(quest->fields.size(), 2u);
    EXPECT_EQ(quest->fields[0]->name, "lastQuestComplete");
    EXPECT_EQ(quest->fields[1]->name, "remainingTimestamp");
}

} // namespace
