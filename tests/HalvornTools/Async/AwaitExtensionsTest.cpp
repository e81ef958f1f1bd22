/*
 * Runs tasks that nobody awaits through simulated frames and checks where their outcome goes:
 * failures end up in the log, and named operations appear in a process-wide registry while
 * pending. Tasks run up to their first real wait without a Step, then advance as Step runs frames.
 * The registry outlives each fixture, so tests compare against sizes taken at the start or look at
 * its last entry. The last test leaves frames aside and waits on a real child process.
 */
#include "HalvornTools/Async/AwaitExtensions.h"
#include "HalvornTools/Async/AsyncUtils.h"
#include "support/EngineFixture.h"
#include "platform/engine/Awaitables.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <system_error>

extern char** environ;

namespace {

using HalvornTools::AsyncUtils;
using HalvornTools::AwaitExtensions;

// With 0 frames the throw happens before any Step, so the first check can expect the log entry at
// once.
Engine::Task<> FailAfterFrames(int frames)
{
    co_await AsyncUtils::FramesCount(frames);
    throw std::runtime_error("operation failed");
}

Engine::Task<int> Answer()
{
    co_await Engine::NextFrame{};
    co_return 42;
}

// A new fixture is built for each test, after the engine base, so both baselines are taken just
// before the test body runs.
class AwaitExtensionsTest : public Tests::EngineFixture {
protected:
    // The registry lives for the whole process; each test checks what it adds.
    int countBefore = AwaitExtensions::count();
    std::size_t namesBefore = AwaitExtensions::names().size();
};

TEST_F(AwaitExtensionsTest, FailuresReachTheLogNotTheCaller)
{
    EXPECT_NO_THROW(AwaitExtensions::WrapErrors(FailAfterFrames(0)));
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Exception, "operation failed"), 1);

    // Two frames are needed: the first Step leaves the count at 1, the second raises it to 2.
    // Answer() completes normally in between and must add no exception, which the total of 2
    // confirms.
    EXPECT_NO_THROW(AwaitExtensions::StartAsync(FailAfterFrames(2)));
    AwaitExtensions::WrapErrors(Answer());
    Step();
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Exception, "operation failed"), 1);
    Step();
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Exception, "operation failed"), 2);
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 2);
}

TEST_F(AwaitExtensionsTest, NamedOperationIsListedUntilItCompletes)
{
    AwaitExtensions::WrapErrors(AsyncUtils::FramesCount(0), "done already");
    EXPECT_EQ(AwaitExtensions::count(), countBefore);
    EXPECT_EQ(AwaitExtensions::names().size(), namesBefore);

    AwaitExtensions::WrapErrors(AsyncUtils::FramesCount(3), "fade");
    EXPECT_EQ(AwaitExtensions::count(), countBefore + 1);
    EXPECT_EQ(AwaitExtensions::names().back(), "fade");
    // Two of the three frames have passed, so the entry must still be there; the next single frame
    // removes it.
    Step(0.1f, 2);
    EXPECT_EQ(AwaitExtensions::count(), countBefore + 1);
    Step(0.1f);
    EXPECT_EQ(AwaitExtensions::count(), countBefore);
    EXPECT_EQ(AwaitExtensions::names().size(), namesBefore);
}

TEST_F(AwaitExtensionsTest, EitherOfTwoSameNamedOperationsRemovesTheOlderEntry)
{
    // The half-second steps give the two entries different start times, 0.5 and 1.0, so the check
    // on times() can tell which one was removed.
    Step(0.5f);
    AwaitExtensions::WrapErrors(AsyncUtils::FramesCount(5), "flight");
    Step(0.5f);
    AwaitExtensions::WrapErrors(AsyncUtils::FramesCount(1), "flight");
    EXPECT_EQ(AwaitExtensions::count(), countBefore + 2);
    Step(0.5f);
    // The newer one finished, yet the entry left holds the newer start time.
    ASSERT_EQ(AwaitExtensions::count(), countBefore + 1);
    EXPECT_EQ(AwaitExtensions::names().back(), "flight");
    EXPECT_FLOAT_EQ(AwaitExtensions::times().back(), 1.0f);
    // The five-frame operation has had two frames, so four more carry it past its end. It then
    // takes out the remaining entry, although that one was recorded for the other operation.
    Step(0.5f, 4);
    EXPECT_EQ(AwaitExtensions::count(), countBefore);
}

TEST_F(AwaitExtensionsTest, DebugTextListsPendingOperationsInStartOrder)
{
    // The text covers the whole registry, so an exact comparison works only when nothing was
    // listed before.
    if (namesBefore != 0) GTEST_SKIP() << "operations of other tests are still listed";
    EXPECT_EQ(AwaitExtensions::debugText(), "");
    AwaitExtensions::WrapErrors(AsyncUtils::FramesCount(100), "music fade");
    Step(1.5f);
    AwaitExtensions::WrapErrors(Answer(), "answer");
    // Each line is the age in whole seconds, rounded down, directly followed by the name: 1.5 s
    // gives "1music fade".
    EXPECT_EQ(AwaitExtensions::debugText(), "1music fade\n0answer\n");
    Step(0.1f);
    EXPECT_EQ(AwaitExtensions::debugText(), "1music fade\n");
}

TEST_F(AwaitExtensionsTest, FailedNamedOperationStaysListedAndItsAgeCountsGameTime)
{
    // The failure is logged, but the entry is not removed, so it is also visible to later tests in
    // the same process.
    AwaitExtensions::WrapErrors(FailAfterFrames(1), "mail save");
    Step(0.1f);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Exception, "operation failed"), 1);
    EXPECT_EQ(AwaitExtensions::count(), countBefore + 1);
    const std::string line = "mail save\n";

    // 2.9 s pending shows 2.
    Step(1.0f, 2);
    Step(0.8f);
    // Compares just the last line, one age digit plus the name, so entries left by other tests do
    // not matter. The age is 0.1 + 2 * 1.0 + 0.8 = 2.9.
    EXPECT_EQ(AwaitExtensions::debugText().substr(AwaitExtensions::debugText().size() - line.size() - 1), "2" + line);
    // Paused: the age stands still.
    Engine::Time::SetTimeScale(0);
    Step(1.0f, 3);
    EXPECT_EQ(AwaitExtensions::debugText().substr(AwaitExtensions::debugText().size() - line.size() - 1), "2" + line);
}

TEST_F(AwaitExtensionsTest, ProcessAwaiterGivesTheExitCode)
{
    pid_t child = 0;
    // posix_spawn takes pointers to non-const char, so the arguments are arrays and not string
    // literals.
    char sh[] = "/bin/sh", flag[] = "-c", script[] = "exit 3";
    char* argv[] = {sh, flag, script, nullptr};
    ASSERT_EQ(posix_spawn(&child, "/bin/sh", nullptr, nullptr, argv, environ), 0);
    // Wait for the exit without collecting it, so the awaiter finds the process exited.
    siginfo_t info{};
    ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);

    Engine::Task<int> exited = AwaitExtensions::WaitForExit(child);
    ASSERT_TRUE(exited.IsCompletedSuccessfully());
    EXPECT_EQ(exited.Result(), 3);

    // The first wait has collected the child, so the same id no longer names one. The error is
    // held in the task and thrown by Result(), not by the WaitForExit call.
    Engine::Task<int> notChild = AwaitExtensions::WaitForExit(child);
    EXPECT_THROW(notChild.Result(), std::system_error);
}

} // namespace
