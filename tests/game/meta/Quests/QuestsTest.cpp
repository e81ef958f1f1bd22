/*
 * Drives the quest manager through whole matches by firing arena signals and stepping time, then
 * looks at the quest card, its clock and the quest chest. MakeQuests has to run first, because it
 * builds the scene, the container and the manager that the small accessors read. A match starts a
 * quest, the spawn starts its clock, and signals raise the count until it completes, runs out of
 * time or the player dies. The manager's index and last-complete flag decide which quest the next
 * match gets.
 */
#include "../ChestsFixture.h"
#include "HalvornTools/Time/GameTime.h"
#include "game/arena/Signals/GameSingalInstaller.h"
#include "game/arena/Signals/SignalManager.h"
#include "game/meta/QuestChestController.h"
#include "game/meta/Quests/QuestTemplates.h"
#include "game/meta/Quests/QuestsSettings.h"
#include "game/meta/Quests/UICountingQuest.h"
#include "game/meta/Quests/UIQuestManager.h"
#include "game/meta/Quests/UISurviveQuest.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using namespace Roadix;

// The quest manager over the game's quest templates, the arena's signals and the meta game.
class QuestsTest : public Tests::ChestsFixture {
protected:
    // Takes the templates by value so a test can pass its own list, even an empty one; without an
    // argument the default five quests are used.
    void MakeQuests(std::vector<Engine::Template> templates = QuestTemplates::Default())
    {
        MakeScene();
        questsSettings = settings->gameObject()->AddComponent<QuestsSettings>();
        questsSettings->Quests = std::move(templates);
        // The signals and the settings are bound before the roots are resolved and before Inject
        // fills the manager, and Init comes last, once the chest button is assigned too.
        GameSingalInstaller installer;
        container.Install(installer);
        container.Bind<Settings>().FromInstance(*settings);
        container.ResolveRoots();
        Engine::GameObject* object = Engine::UI::DefaultControls::CreateUIObject("Quests", nullptr);
        manager = object->AddComponent<UIQuestManager>();
        container.Inject(*manager);
        chestButton = Engine::GameObject::Create("QuestChestButton");
        manager->questChest = chestButton;
        manager->Init();
    }

    SignalManager& signals() { return container.Resolve<SignalManager>(); }
    // Null when no quest is held: before the first start, after a completion, or while an earned
    // chest waits. timeText dereferences it, so call that only with a quest in place.
    UIBaseQuest* quest() const { return manager->currentQuest(); }
    std::string timeText() const { return quest()->timeLeftText->text; }
    bool chestEarned() const { return root->questChest->ChesIsAvailable(); }

    // A match: the quest starts before the player's car spawns.
    void StartMatch()
    {
        manager->StartQuest();
        signals().PlayerSpawn();
        Step();
    }

    Di::Container container;
    // Null until MakeQuests fills them, so a test that skips it cannot use the helpers above.
    QuestsSettings* questsSettings = nullptr;
    UIQuestManager* manager = nullptr;
    Engine::GameObject* chestButton = nullptr;
    Tests::LogCapture logs;
};

TEST_F(QuestsTest, EachKindCountsItsSignalToItsTargetAndEarnsTheChest)
{
    MakeQuests();
    struct Case {
        std::string caption;
        int target;
        std::function<void(SignalManager&)> collect;
        int collectsToComplete;
    };
    // The last number is how many signals reach the target. Food adds its amount: two of 400 make
    // 800, the third passes 1000. A coin signal counts 2, so ten make 20, while boosters and kills
    // count 1 each.
    const std::vector<Case> cases = {
        {"Collect 1000 parts", 1000, [](SignalManager& s) { s.PlayerCollectFood(400); }, 3},
        {"Collect 20 coins", 20, [](SignalManager& s) { s.PlayerCollectCoin(); }, 10},
        {"Collect 40 bonuses", 40, [](SignalManager& s) { s.PlayerCollectBooster(); }, 40},
        {"Kill 10 enemies", 10, [](SignalManager& s) { s.PlayerKillEnemy(nullptr); }, 10},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.caption);
        manager->activeQuestIndex = static_cast<int>(i);
        // With the flag false, StartQuest takes the quest at activeQuestIndex; with it true it
        // would draw one at random and the captions would not match.
        manager->SetLastQuestIsComplete(false);
        StartMatch();
        ASSERT_NE(quest(), nullptr);
        EXPECT_TRUE(quest()->gameObject()->activeSelf());
        EXPECT_EQ(quest()->captionText->text, c.caption);
        EXPECT_EQ(quest()->progressBar->maxValue(), c.target);
        EXPECT_EQ(timeText(), "09:00");
        EXPECT_FALSE(chestButton->activeSelf());
        // Stops one signal short of completion, so the checks below prove that the last signal is
        // the one that earns the chest.
        for (int n = 1; n < c.collectsToComplete; ++n) c.collect(signals());
        EXPECT_LT(quest()->CurrentProgress, c.target);
        EXPECT_FALSE(chestEarned());
        // The card is fetched now because quest() turns null on completion, leaving no other way
        // to check that it was hidden.
        Engine::GameObject* card = quest()->gameObject();
        c.collect(signals());
        EXPECT_EQ(quest(), nullptr) << "a completed quest is forgotten";
        EXPECT_FALSE(card->activeSelf());
        EXPECT_TRUE(chestEarned());
        EXPECT_TRUE(chestButton->activeSelf());
        EXPECT_TRUE(manager->lastQuestIsComplete);
        // No quest while the chest waits; claiming it lets the next match have one.
        manager->StartQuest();
        EXPECT_EQ(quest(), nullptr);
        root->questChest->ClaimReward();
        // The button follows the chest when the manager refreshes it, so the claim is followed by
        // this call before the button is checked.
        manager->UpdateQuestChest();
        EXPECT_FALSE(chestButton->activeSelf());
    }
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 0);
}

TEST_F(QuestsTest, TheFirstQuestOfARunIsIndexZeroAndATimerOf540SecondsRunsFromTheSpawn)
{
    MakeQuests();
    manager->StartQuest();
    ASSERT_NE(quest(), nullptr);
    EXPECT_EQ(manager->activeQuestIndex, 0);
    EXPECT_NE(dynamic_cast<UICollectFoodQuest*>(quest()), nullptr);
    EXPECT_FALSE(quest()->isStarted) << "the timer waits for the spawn";
    signals().PlayerSpawn();
    EXPECT_EQ(quest()->timeLeft, 540);
    EXPECT_EQ(timeText(), "09:00");
    EXPECT_EQ(quest()->circleProgressBar->fillAmount, 1);
    // Two steps of 1 s leave 538 s, which is 8 * 60 + 58, and the ring shows 538 / 540 of a full
    // turn.
    Step(1, 2);
    EXPECT_EQ(timeText(), "08:58");
    EXPECT_NEAR(quest()->circleProgressBar->fillAmount, 538.0f / 540, 1e-4);
    EXPECT_EQ(UIBaseQuest::TimeText(-3), "00:00");
    // Fractions of a second are dropped, not rounded: 61.9 s reads as 1 min 1 s. Negative time
    // shows as zero.
    EXPECT_EQ(UIBaseQuest::TimeText(61.9f), "01:01");

    // The bar catches up with the count, a full bar in 3.5 s.
    signals().PlayerCollectFood(500);
    Step(0.5f);
    // The speed is 1000 / 3.5, about 286 a second, so half a second moves the bar to about 143
    // although the count is already 500.
    EXPECT_NEAR(quest()->progressBar->value(), 1000 / 3.5f * 0.5f, 1);
    // 500 takes 1.75 s at that speed; 2.5 s have passed by now, so the bar must have stopped
    // exactly at the count.
    Step(0.5f, 4);
    EXPECT_EQ(quest()->progressBar->value(), 500);

    // Paused, the clock stands still.
    const float left = quest()->timeLeft;
    HalvornTools::GameTime::SetPause(true);
    Step(1, 5);
    EXPECT_EQ(quest()->timeLeft, left);
    // The pause is set through a static call and not through this fixture, so it is lifted before
    // the test ends.
    HalvornTools::GameTime::SetPause(false);
}

TEST_F(QuestsTest, TheSurviveQuestCompletesWhenItsTimeRunsOutAndADeathFailsIt)
{
    MakeQuests();
    manager->activeQuestIndex = 4;
    StartMatch();
    ASSERT_NE(dynamic_cast<UISurviveQuest*>(quest()), nullptr);
    EXPECT_EQ(quest()->captionText->text, "Survive");
    // After the short frame in StartMatch, 538 s leave just under 2 s, so the chest must not be
    // earned yet; the next two steps pass 540.
    Step(1, 538);
    EXPECT_FALSE(chestEarned());
    Step(1, 2);
    EXPECT_TRUE(chestEarned());
    // An unclaimed chest would keep StartQuest from giving the second round its quest.
    root->questChest->ClaimReward();

    manager->SetLastQuestIsComplete(false);
    manager->activeQuestIndex = 4;
    StartMatch();
    Step(1, 100);
    signals().PlayerDie();
    EXPECT_FALSE(chestEarned());
    EXPECT_FALSE(manager->lastQuestIsComplete);
}

TEST_F(QuestsTest, ADeathFailsTheQuestASecondChanceResumesItAndDecliningRepeatsItFromZero)
{
    MakeQuests();
    manager->activeQuestIndex = 1;
    StartMatch();
    // Kept to show later that resuming returns this very object and not a fresh copy.
    UIBaseQuest* first = quest();
    signals().PlayerCollectCoin();
    // 540 - 420 leaves the 120 s that the resumed quest must still have.
    Step(1, 420);
    signals().PlayerDie();
    EXPECT_FALSE(first->gameObject()->activeSelf());
    EXPECT_FALSE(first->isStarted);
    EXPECT_FALSE(chestEarned());
    EXPECT_EQ(quest(), first) << "kept for a second chance";

    // Second chance: the same quest, about 120 s left; the respawn does not restart the clock.
    manager->ResumeQuest();
    // A spawn normally starts the clock at 540, so this signal shows that a resumed quest keeps
    // its remaining time.
    signals().PlayerSpawn();
    Step();
    EXPECT_EQ(quest(), first);
    EXPECT_TRUE(first->gameObject()->activeSelf());
    EXPECT_NEAR(first->timeLeft, 120, 0.1f);
    EXPECT_EQ(first->CurrentProgress, 2);

    // Death again, declined: the next match repeats the template as a new copy, count 0.
    signals().PlayerDie();
    // Starting a match without ResumeQuest is what declining means here: the index stays at 1 but
    // the count and the clock begin anew.
    StartMatch();
    ASSERT_NE(quest(), nullptr);
    EXPECT_EQ(manager->activeQuestIndex, 1);
    EXPECT_EQ(quest()->CurrentProgress, 0);
    EXPECT_NEAR(quest()->timeLeft, 540, 0.1f);
    // Ten coins at 2 each make exactly 20. Had the old 2 been kept, nine would do, which the zero
    // count checked above rules out.
    for (int n = 0; n < 10; ++n) signals().PlayerCollectCoin();
    EXPECT_TRUE(chestEarned()) << "the disposed copy's count did not carry over, the new one's did";
}

TEST_F(QuestsTest, AQuestOutOfTimeCountsNothingMoreUntilResumed)
{
    MakeQuests();
    manager->activeQuestIndex = 3;
    StartMatch();
    // Nine of ten kills, so that one more kill counted after the timeout would wrongly earn the
    // chest.
    for (int n = 0; n < 9; ++n) signals().PlayerKillEnemy(nullptr);
    Step(1, 541);
    UIBaseQuest* failed = quest();
    ASSERT_NE(failed, nullptr);
    EXPECT_TRUE(failed->timedOut());
    EXPECT_FALSE(failed->gameObject()->activeSelf());
    EXPECT_FALSE(manager->lastQuestIsComplete);
    signals().PlayerKillEnemy(nullptr);
    signals().PlayerKillEnemy(nullptr);
    EXPECT_FALSE(chestEarned()) << "a quest out of time must not earn the chest";
    EXPECT_EQ(failed->CurrentProgress, 9);

    // A second chance re-enables it.
    manager->ResumeQuest();
    EXPECT_FALSE(failed->timedOut());
    // The count was kept at 9, so a single kill after the resume completes the quest.
    signals().PlayerKillEnemy(nullptr);
    EXPECT_TRUE(chestEarned());
}

TEST_F(QuestsTest, AfterACompletionTheNextQuestIsPickedAtRandomFromTheList)
{
    MakeQuests();
    // The fixed seed makes the draws repeatable, so the check that all five indexes turn up in 40
    // rounds cannot fail by chance.
    Engine::Random::Shared().SetSeed(11);
    std::vector<int> seen(5, 0);
    for (int round = 0; round < 40; ++round) {
        // Set anew in every round, since the flag is what asks StartQuest for a random pick.
        manager->SetLastQuestIsComplete(true);
        manager->StartQuest();
        ASSERT_NE(quest(), nullptr);
        ASSERT_GE(manager->activeQuestIndex, 0);
        ASSERT_LT(manager->activeQuestIndex, 5);
        ++seen[static_cast<std::size_t>(manager->activeQuestIndex)];
    }
    for (int count : seen) EXPECT_GT(count, 0);
}

TEST_F(QuestsTest, AnEmptyQuestListIsLoggedAndGivesNoQuest)
{
    MakeQuests({});
    manager->StartQuest();
    EXPECT_EQ(quest(), nullptr);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Error, "quest list is empty"), 1);
    // A spawn and a resume with no quest held must pass quietly; an exception would show up in the
    // log count below.
    signals().PlayerSpawn();
    manager->ResumeQuest();
    Step();
    EXPECT_EQ(quest(), nullptr);
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 0);
}

} // namespace
