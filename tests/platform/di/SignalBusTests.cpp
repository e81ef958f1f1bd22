/*
 * Checks how the signal bus delivers, ends subscriptions and reports misuse. A signal class is
 * declared together with its interfaces; firing it calls the handlers of the class first and then
 * those of the interfaces, before Fire returns. Subscriptions end by owner and handler, by token,
 * or with an owned object that ends them when it is reset. Most tests share the fixture's bus with
 * two declared signals, and handlers record what they hear so that order can be compared.
 */
#include "platform/di/Container.h"
#include "platform/di/SignalBus.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace DiTest {
namespace {

using Di::DiError;
using Di::SignalBus;

// The virtual destructor makes the type polymorphic, which the dynamic_cast in Quest::OnAny needs.
class IGameSignal {
public:
    virtual ~IGameSignal() = default;
};
struct PlayerDieSignal : IGameSignal {};
struct PlayerCollectFoodSignal : IGameSignal {
    PlayerCollectFoodSignal() = default;
    explicit PlayerCollectFoodSignal(int amount) : Amount(amount) {}
    int Amount = 0;
};
// Has the same interface as the others but is never declared to a bus, so using it has to throw.
struct Undeclared : IGameSignal {};

class Quest {
public:
    void OnDie() { heard.push_back("die"); }
    void OnFood(const PlayerCollectFoodSignal& s) { heard.push_back("food " + std::to_string(s.Amount)); }
    void OnAny(const IGameSignal& s) { heard.push_back(dynamic_cast<const PlayerDieSignal*>(&s) ? "any die" : "any other"); }
    // Takes no argument: a handler may leave the signal out, even for an interface.
    void OnAnyPlain() { heard.push_back("any"); }
    std::vector<std::string> heard;
};

class SignalBusTest : public ::testing::Test {
protected:
    SignalBusTest()
    {
        bus.DeclareSignal<PlayerCollectFoodSignal, IGameSignal>();
        bus.DeclareSignal<PlayerDieSignal, IGameSignal>();
    }
    SignalBus bus;
    Tests::LogCapture logs;
};

TEST_F(SignalBusTest, DeliversToTheClassAndThenToItsInterfacesAtOnce)
{
    Quest quest;
    // Subscribed first but heard last, since handlers of the class come before those of the
    // interface whatever the order of subscribing.
    bus.Subscribe<IGameSignal>(&quest, &Quest::OnAny);
    bus.Subscribe<PlayerCollectFoodSignal>(&quest, &Quest::OnFood);
    bus.Subscribe<PlayerDieSignal>(&quest, &Quest::OnDie);
    bus.Fire(PlayerCollectFoodSignal(12));
    EXPECT_EQ(quest.heard, (std::vector<std::string>{"food 12", "any other"}));
    bus.Fire<PlayerDieSignal>();
    EXPECT_EQ(quest.heard, (std::vector<std::string>{"food 12", "any other", "die", "any die"}));
}

TEST_F(SignalBusTest, UnsubscribesByOwnerAndHandlerSilentlyWhenAbsent)
{
    // Two owners with the same handlers show that Unsubscribe matches the pair and not the member
    // function alone.
    Quest a, b;
    bus.Subscribe<PlayerDieSignal>(&a, &Quest::OnDie);
    bus.Subscribe<PlayerDieSignal>(&b, &Quest::OnDie);
    bus.Subscribe<IGameSignal>(&a, &Quest::OnAnyPlain);
    bus.Subscribe<PlayerCollectFoodSignal>(&a, &Quest::OnFood);

    bus.Unsubscribe<PlayerDieSignal>(&a, &Quest::OnDie);
    bus.Unsubscribe<PlayerDieSignal>(&a, &Quest::OnDie);        // twice
    bus.Unsubscribe<PlayerCollectFoodSignal>(&b, &Quest::OnFood); // never subscribed
    bus.Unsubscribe<IGameSignal>(&b, &Quest::OnAnyPlain);       // another owner's
    bus.Fire<PlayerDieSignal>();
    // Of a's handlers for this signal only the one on the interface is left, while b's own is
    // untouched by the calls above.
    EXPECT_EQ(a.heard, std::vector<std::string>{"any"});
    EXPECT_EQ(b.heard, std::vector<std::string>{"die"});

    bus.Unsubscribe<IGameSignal>(&a, &Quest::OnAnyPlain);
    bus.Unsubscribe<PlayerCollectFoodSignal>(&a, &Quest::OnFood);
    bus.Fire(PlayerCollectFoodSignal(1));
    EXPECT_EQ(a.heard, std::vector<std::string>{"any"});
    EXPECT_EQ(bus.SubscriberCount<PlayerCollectFoodSignal>(), 0u);
}

TEST_F(SignalBusTest, HandlerSubscriptionsEndByToken)
{
    int calls = 0;
    Di::SignalSubscription token =
        bus.Subscribe<PlayerCollectFoodSignal>([&](const PlayerCollectFoodSignal& s) { calls += s.Amount; });
    bus.Fire(PlayerCollectFoodSignal(5));
    bus.Unsubscribe(token);
    // A spent token is ignored. The total stays at 5, where a live handler would have made it 10.
    bus.Unsubscribe(token);
    bus.Fire(PlayerCollectFoodSignal(5));
    EXPECT_EQ(calls, 5);
}

TEST_F(SignalBusTest, AnOwnedListenerEndsWithItsSubscriptionAlsoAfterTheBus)
{
    int calls = 0;
    Engine::Subscription owned = bus.Listen<PlayerCollectFoodSignal>([&](const PlayerCollectFoodSignal& s) { calls += s.Amount; });
    Engine::Subscription onInterface = bus.Listen<IGameSignal>([&](const IGameSignal&) { calls += 100; });
    bus.Fire(PlayerCollectFoodSignal{3});
    owned.Reset();
    bus.Fire(PlayerCollectFoodSignal{3});
    // The first firing adds 3 + 100. After the reset only the interface listener remains and adds
    // 100, which makes 203.
    EXPECT_EQ(calls, 203);
    EXPECT_EQ(bus.SubscriberCount<PlayerCollectFoodSignal>(), 0u);
    {
        SignalBus shortLived;
        shortLived.DeclareSignal<PlayerDieSignal, IGameSignal>();
        // Assigned to a variable that outlives the bus, to set up the reset below.
        owned = shortLived.Listen<PlayerDieSignal>([&](const PlayerDieSignal&) { ++calls; });
    }
    owned.Reset(); // the bus is gone: a no-op
    EXPECT_THROW(bus.Listen<Undeclared>([](const Undeclared&) {}), DiError);
}

TEST_F(SignalBusTest, AnOwnedMemberListenerEndsWithItsSubscription)
{
    Quest quest;
    Engine::Subscriptions owned;
    owned += bus.Listen<PlayerCollectFoodSignal>(&quest, &Quest::OnFood);
    // Kept outside the group, so that it survives owned.Clear().
    Engine::Subscription die = bus.Listen<PlayerDieSignal>(&quest, &Quest::OnDie);
    // Unlike Subscribe, the owned form needs no identity: the same pair may listen twice.
    owned += bus.Listen<PlayerDieSignal>(&quest, &Quest::OnDie);
    bus.Fire(PlayerCollectFoodSignal(2));
    bus.Fire<PlayerDieSignal>();
    EXPECT_EQ(quest.heard, (std::vector<std::string>{"food 2", "die", "die"}));
    owned.Clear();
    bus.Fire(PlayerCollectFoodSignal(2));
    bus.Fire<PlayerDieSignal>();
    // Clear ended the food listener and one of the two for the death signal, so the second round
    // adds a single "die".
    EXPECT_EQ(quest.heard, (std::vector<std::string>{"food 2", "die", "die", "die"}));
    die.Reset();
    EXPECT_EQ(bus.SubscriberCount<PlayerDieSignal>(), 0u);
    // The cast gives the null owner a type from which the template can deduce its class.
    EXPECT_THROW(bus.Listen<PlayerDieSignal>(static_cast<Quest*>(nullptr), &Quest::OnDie), DiError);
}

TEST_F(SignalBusTest, FiringWithoutSubscribersIsFineMisuseIsAnError)
{
    EXPECT_NO_THROW(bus.Fire<PlayerDieSignal>());
    Quest quest;
    EXPECT_THROW(bus.Fire<Undeclared>(), DiError);
    EXPECT_THROW(bus.Subscribe<Undeclared>(&quest, &Quest::OnDie), DiError);
    bus.Subscribe<PlayerDieSignal>(&quest, &Quest::OnDie);
    // Owner and handler identify a subscription, so the same pair twice would leave Unsubscribe
    // without a clear target.
    EXPECT_THROW(bus.Subscribe<PlayerDieSignal>(&quest, &Quest::OnDie), DiError);
    // The extra parentheses keep the comma between the template arguments from splitting the
    // macro's argument.
    EXPECT_THROW((bus.DeclareSignal<PlayerDieSignal, IGameSignal>()), DiError);
    bus.Fire<PlayerDieSignal>();
    EXPECT_EQ(quest.heard, std::vector<std::string>{"die"}); // still subscribed once
}

// A handler that unsubscribes another during a firing, and one that throws.
TEST_F(SignalBusTest, FiringSurvivesUnsubscribeAndFailingHandlers)
{
    Quest later;
    std::vector<std::string> order;
    bus.Subscribe<PlayerDieSignal>([&](const PlayerDieSignal&) {
        order.push_back("first");
        // Removes a handler that is subscribed further on and has not been reached yet. It must be
        // skipped in this same firing.
        bus.Unsubscribe<PlayerDieSignal>(&later, &Quest::OnDie);
    });
    bus.Subscribe<PlayerDieSignal>([&](const PlayerDieSignal&) {
        order.push_back("throws");
        throw std::runtime_error("handler failed");
    });
    bus.Subscribe<PlayerDieSignal>(&later, &Quest::OnDie);
    bus.Subscribe<IGameSignal>([&](const IGameSignal&) { order.push_back("interface"); });
    bus.Fire<PlayerDieSignal>();
    // The exception ends neither the firing nor the step to the interface handlers; it goes to the
    // log instead.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "throws", "interface"}));
    EXPECT_TRUE(later.heard.empty());
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Exception, "handler failed"), 1);
}

TEST(SignalBusInstallerTest, BindsOneBusForTheContainer)
{
    Di::Container c;
    // The installer needs no scene context: a bare container is enough to get one shared bus.
    Di::SignalBusInstaller::Install(c);
    SignalBus& bus = c.Resolve<SignalBus>();
    EXPECT_EQ(&bus, &c.Resolve<SignalBus>());
}

} // namespace
} // namespace DiTest
