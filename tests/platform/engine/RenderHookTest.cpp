/*
 * Checks that render hooks run in ascending order number, not in order of subscription, and that
 * each lives as long as the subscription owning it. Subscriptions may outlive the runtime.
 */
#include "platform/engine/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(RenderHookTest, OwnedHooksRunByOrderUntilTheirSubscriptionEndsAlsoAfterTheRuntime)
{
    auto runtime = std::make_unique<Engine::Runtime>();
    std::string order;
    Engine::Subscription late = runtime->SubscribeRenderHook(20, [&] { order += "L"; });
    Engine::Subscription early = runtime->SubscribeRenderHook(10, [&] { order += "E"; });
    // A null callback yields an empty subscription.
    EXPECT_FALSE(runtime->SubscribeRenderHook(5, nullptr));
    runtime->Step(0.1f);
    EXPECT_EQ(order, "EL");

    Engine::Subscription copy = early; // empty: the original still owns the hook
    EXPECT_FALSE(copy);
    copy.Reset();
    early.Reset();
    runtime->Step(0.1f);
    // The second step adds just "L" to the earlier "EL", as the early hook has ended.
    EXPECT_EQ(order, "ELL");

    runtime.reset();
    late.Reset(); // the runtime is gone: a no-op
    EXPECT_FALSE(late);
}

} // namespace
