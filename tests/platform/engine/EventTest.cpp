/*
 * Checks how Event treats its handlers when they are added, removed, copied or moved, and how a
 * Subscription limits a handler's life to that of its owner. Handlers note their calls in local
 * variables, which show who ran and in what order. The cases that change or destroy an event
 * during its own Invoke set the rules for that call: removed handlers are skipped, added ones wait
 * for the next Invoke, and the others still run.
 */
#include "platform/engine/Event.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>

using namespace Engine;
using ::testing::ElementsAre;

namespace {

TEST(EventTest, HandlersRunInOrderAndCanBeRemovedByToken)
{
    Event<int> changed;
    std::vector<std::string> calls;
    changed.Add([&](int v) { calls.push_back("a" + std::to_string(v)); });
    EventToken b = changed.Add([&](int v) { calls.push_back("b" + std::to_string(v)); });
    changed.Invoke(1);
    EXPECT_TRUE(changed.Remove(b));
    EXPECT_FALSE(changed.Remove(b));
    changed.Invoke(2);
    EXPECT_THAT(calls, ElementsAre("a1", "b1", "a2"));
    EXPECT_EQ(changed.Count(), 1u);
    // A null handler is not added, and the token returned for it tests false.
    EXPECT_FALSE(changed.Add(nullptr));
}

TEST(EventTest, RemovingAndAddingDuringAnInvokeIsSafe)
{
    Event<> fired;
    std::vector<std::string> calls;
    // Declared ahead and captured by reference, because the handler needs tokens that exist only
    // after Add has returned.
    EventToken self, later;
    self = fired.Add([&] {
        calls.push_back("self");
        fired.Remove(self);
        fired.Remove(later);
        fired.Add([&] { calls.push_back("added"); });
    });
    later = fired.Add([&] { calls.push_back("later"); });
    fired.Invoke();
    fired.Invoke();
    // The first Invoke gives only "self", since later was removed before its turn; the second
    // gives only "added".
    EXPECT_THAT(calls, ElementsAre("self", "added"));
}

TEST(EventTest, AThrowingHandlerIsLoggedAndTheOthersStillRun)
{
    Tests::LogCapture logs;
    Event<const std::string&> said;
    std::vector<std::string> heard;
    said.Add([&](const std::string& s) { heard.push_back("first " + s); });
    said.Add([](const std::string&) { throw std::invalid_argument("bad handler"); });
    said.Add([&](const std::string& s) { heard.push_back("last " + s); });
    said.Invoke("hi");
    EXPECT_THAT(heard, ElementsAre("first hi", "last hi"));
    ASSERT_EQ(logs.Count(LogType::Exception), 1);
    EXPECT_EQ(logs.entries()[0].message, "std::invalid_argument: bad handler");
}

TEST(EventTest, ACopyStartsWithoutHandlers)
{
    Event<> original;
    int calls = 0;
    original.Add([&] { ++calls; });
    Event<> copy = original;
    copy.Invoke();
    EXPECT_EQ(calls, 0);
    // Unlike the copy, a move takes the handlers along, so calls goes from 0 to 1.
    Event<> moved = std::move(original);
    moved.Invoke();
    EXPECT_EQ(calls, 1);
}

} // namespace

namespace {

TEST(SubscriptionTest, AnOwnedSubscriptionEndsWithItsOwnerAndACopyIsEmpty)
{
    Event<int> changed;
    std::vector<int> heard;
    {
        Subscription owned = changed.Subscribe([&](int v) { heard.push_back(v); });
        // The copy holds nothing, so one subscription never has two owners that could end it.
        Subscription copy = owned;
        EXPECT_TRUE(owned.Active());
        EXPECT_FALSE(copy.Active());
        changed.Invoke(1);
        Subscription moved = std::move(owned);
        EXPECT_FALSE(owned.Active());
        changed.Invoke(2);
    }
    changed.Invoke(3);
    EXPECT_THAT(heard, ElementsAre(1, 2));
    EXPECT_EQ(changed.Count(), 0u);
}

TEST(SubscriptionTest, ASubscriptionMayOutliveItsEventAndFollowsAMovedEvent)
{
    std::vector<int> heard;
    Subscriptions all;
    {
        Event<int> first;
        all += first.Subscribe([&](int v) { heard.push_back(v); });
        // The subscription follows its handler into second, so Clear ends it there: 7 is heard and
        // 8 is not.
        Event<int> second = std::move(first);
        second.Invoke(7);
        all.Clear();
        second.Invoke(8);
        all += second.Subscribe([&](int v) { heard.push_back(v * 10); });
    }
    all.Clear(); // the event is gone: ending is a no-op
    EXPECT_THAT(heard, ElementsAre(7));
}

TEST(SubscriptionTest, AHandlerMayDestroyTheEventsOwnerWhileItRuns)
{
    struct Owner {
        Event<> fired;
    };
    auto owner = std::make_unique<Owner>();
    int later = 0;
    // Destroys the event while its Invoke is running. The second handler still runs, so the call
    // must not depend on the event's own storage.
    owner->fired.Add([&] { owner.reset(); });
    owner->fired.Add([&] { ++later; });
    owner->fired.Invoke();
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(later, 1);
}

} // namespace
