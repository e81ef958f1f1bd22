/*
 * Runs the signal manager as the game's installer sets it up and records in plain string lists
 * what its listeners hear, so that order and payload are compared together. The fixture builds a
 * fresh container for each test and resolves the manager from it through signals(). One test
 * listens with lambdas whose handles are kept in a Subscriptions object, the other subscribes
 * members of an object and takes them back by naming object and method again.
 */
#include "game/arena/Signals/GameSingalInstaller.h"
#include "game/arena/Signals/SignalManager.h"

#include "platform/di/Container.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace Roadix;

class SignalManagerTest : public ::testing::Test {
protected:
    SignalManagerTest()
    {
        GameSingalInstaller installer;
        container.Install(installer);
        container.ResolveRoots();
    }
    SignalManager& signals() { return container.Resolve<SignalManager>(); }

    Di::Container container;
    Tests::LogCapture logs;
};

struct Quest {
    void OnDie() { heard.push_back("die"); }
    void OnFood(const PlayerCollectFoodSignal& s) { heard.push_back("food " + std::to_string(s.Amount)); }
    std::vector<std::string> heard;
};

TEST_F(SignalManagerTest, EverySignalReachesItsClassAndTheCommonInterface)
{
    std::vector<std::string> heard;
    Engine::Subscriptions subs;
    subs += signals().Listen<IGameSignal>([&](const IGameSignal&) { heard.push_back("any"); });
    subs += signals().Listen<PlayerKillEnemySignal>(
        [&](const PlayerKillEnemySignal& s) { heard.push_back(s.KilledCar == nullptr ? "kill none" : "kill"); });
    subs += signals().Listen<PlayerCollectFoodSignal>(
        [&](const PlayerCollectFoodSignal& s) { heard.push_back("food " + std::to_string(s.Amount)); });
    subs += signals().Listen<PlayerSpawnSignal>([&] { heard.push_back("spawn"); });

    signals().PlayerSpawn();
    signals().PlayerDie();
    signals().PlayerKillEnemy(nullptr);
    signals().PlayerCollectCoin();
    signals().PlayerCollectFood(12);
    signals().PlayerCollectBooster();
    // The class listener is heard before the IGameSignal one although the latter was subscribed
    // first. Die, coin and booster have no listener of their own and give a lone "any", so six
    // signals make nine entries.
    EXPECT_EQ(heard, (std::vector<std::string>{"spawn", "any", "any", "kill none", "any", "any", "food 12", "any", "any"}));

    subs.Clear();
    // With the handles cleared this signal adds nothing, so the count stays at nine, and sending
    // to nobody logs nothing.
    signals().PlayerCollectFood(1);
    EXPECT_EQ(heard.size(), 9u);
    EXPECT_TRUE(logs.entries().empty());
}

TEST_F(SignalManagerTest, MemberSubscriptionsUnsubscribeByPairAndIgnoreUnknownOnes)
{
    Quest quest, other;
    signals().PlayerDie(); // nobody listens: fine
    signals().Subscribe<PlayerDieSignal>(&quest, &Quest::OnDie);
    signals().Subscribe<PlayerCollectFoodSignal>(&quest, &Quest::OnFood);
    signals().PlayerDie();
    signals().PlayerCollectFood(3);
    signals().Unsubscribe<PlayerDieSignal>(&quest, &Quest::OnDie);
    signals().Unsubscribe<PlayerDieSignal>(&quest, &Quest::OnDie);  // twice
    signals().Unsubscribe<PlayerDieSignal>(&other, &Quest::OnDie);  // never subscribed
    // The food subscription of the same quest was not touched, but this second death must not add
    // another "die".
    signals().PlayerDie();
    EXPECT_EQ(quest.heard, (std::vector<std::string>{"die", "food 3"}));
}

} // namespace
