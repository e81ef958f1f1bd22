/*
 * Checks how log text is formatted and how messages reach listeners. A LogCapture collects what is
 * logged during a test, and further listeners are added beside it to try throwing, re-entry and
 * removal. Listeners run inside the Log call, so their effects can be checked right after it.
 */
#include "platform/engine/Log.h"
#include "platform/engine/math/Vector3.h"
#include "support/LogCapture.h"

#include <gmock/gmock.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// Holds the result of Format rather than its arguments, so the whole table is evaluated before the
// first comparison.
struct FormatCase {
    std::string expected;
    std::string actual;
};

TEST(FormatTest, PlaceholdersAndValueTexts)
{
    // Doubled braces come out as single ones, and an index with no matching argument stays in the
    // text, so "{{0}} stays {2}" with one argument gives "{0} stays {2}". Very large and very
    // small numbers switch to an exponent, while 0.0001 and 123456789012345 stay plain.
    const FormatCase cases[] = {
        {"3 of 5", Format("{0} of {1}", 3, 5)},
        {"b a b", Format("{1} {0} {1}", "a", "b")},
        {"{0} stays {2}", Format("{{0}} stays {2}", 1)},
        {"open { and }", Format("open { and }")},
        {"pause set to True while", Format("pause set to {0} while", true)},
        {"False", Format("{0}", false)},
        {"0.1", Format("{0}", 0.1f)},
        {"1", Format("{0}", 1.0f)},
        {"-2.5", Format("{0}", -2.5)},
        {"1E+20", Format("{0}", 1e20)},
        {"1.5E-07", Format("{0}", 1.5e-7f)},
        {"0.0001", Format("{0}", 0.0001)},
        {"123456789012345", Format("{0}", 123456789012345.0)},
        {"NaN", Format("{0}", std::numeric_limits<double>::quiet_NaN())},
        {"-Infinity", Format("{0}", -std::numeric_limits<float>::infinity())},
        {"18446744073709551615", Format("{0}", std::numeric_limits<unsigned long long>::max())},
        {"(1.00, 2.00, 3.00)", Format("{0}", Vector3(1, 2, 3))},
        {"x", Format("{0}", 'x')},
        {"{x}", Format("{x}", 1)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST(LogTest, ListenersGetMessageTraceAndType)
{
    Tests::LogCapture logs;
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    Debug::LogAssert("impossible");
    Debug::Assert(true, "not logged");
    Debug::LogException(std::out_of_range("index 5"), "in Update of Car (Car)");
    Debug::LogFormat("{0} Logs", 2);

    const auto& e = logs.entries();
    // Seven calls give six entries, because the assertion that holds logs nothing.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[0].type, LogType::Log);
    EXPECT_EQ(e[0].stackTrace, "");
    EXPECT_EQ(e[1].type, LogType::Warning);
    EXPECT_EQ(e[2].type, LogType::Error);
    EXPECT_THAT(e[2].stackTrace, ::testing::StartsWith("at "));
    EXPECT_EQ(e[3].type, LogType::Assert);
    EXPECT_EQ(e[4].type, LogType::Exception);
    EXPECT_EQ(e[4].message, "std::out_of_range: index 5");
    EXPECT_THAT(e[4].stackTrace, ::testing::StartsWith("in Update of Car (Car)\nat "));
    EXPECT_EQ(e[5].message, "2 Logs");
    EXPECT_EQ(static_cast<int>(LogType::Exception), 4);
    EXPECT_STREQ(LogTypeName(LogType::Assert), "Assert");
}

TEST(LogTest, ABadListenerNeitherStopsOthersNorLoops)
{
    Tests::LogCapture logs;
    int echoes = 0;
    EventToken thrower = Debug::AddListener([](auto&&...) { throw std::runtime_error("listener bug"); });
    EventToken echo = Debug::AddListener([&](const std::string& message, auto&&...) {
        ++echoes;
        // Logging from within a listener calls this same listener again, so without a depth limit
        // in the log the recursion would not end.
        Debug::Log("echo of " + message);
    });
    Debug::Log("one");
    Debug::RemoveListener(thrower);
    Debug::RemoveListener(echo);
    // The echo's own logs are delivered a few levels deep, then only printed.
    EXPECT_GT(echoes, 1);
    EXPECT_LT(echoes, 10);
    EXPECT_EQ(logs.entries().front().message, "one");
    EXPECT_EQ(logs.Count(LogType::Exception), 0);
}

TEST(LogTest, AnOwnedListenerHearsUntilItsSubscriptionEnds)
{
    Tests::LogCapture logs;
    std::vector<std::string> heard;
    {
        Subscription owned = Debug::Listen([&](const std::string& message, auto&&...) { heard.push_back(message); });
        Debug::Log("one");
        Subscription copy = owned; // empty: ending it leaves the listener
        copy.Reset();
        Debug::Log("two");
    }
    // The owner went out of scope with the block, so this message is no longer heard.
    Debug::Log("three");
    EXPECT_EQ(heard, (std::vector<std::string>{"one", "two"}));
    // A null listener gives a subscription that tests false.
    EXPECT_FALSE(Debug::Listen(nullptr));
}

} // namespace
