/*
 * Pins down in which frame and phase the AsyncUtils waits end, and what they report on the way.
 * The tests move time by calling Step with a chosen delta, so the expected frames can be worked
 * out by hand. Work asked for inside a frame goes through the probe's next Update; work asked for
 * straight from a test body starts between frames. Callbacks append to vectors that the test then
 * compares.
 */
#include "HalvornTools/Async/AsyncUtils.h"
#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/FrameProbe.h"
#include "HalvornTools/SettingsObjects/HLVSettings.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

namespace {

using HalvornTools::AsyncUtils;
using Engine::FramePhase;
using Tests::FrameMoment;

class AsyncUtilsTest : public Tests::CoreFixture {
protected:
    Tests::FrameProbe& probe = Tests::FrameProbe::Create();
    std::vector<FrameMoment> moments;
    auto Record()
    {
        return [this] { moments.push_back(FrameMoment::Now()); };
    }
};

TEST_F(AsyncUtilsTest, ProgressStartsAtOnceCountsTheFirstFrameTwiceAndEndsWithExactlyOne)
{
    std::vector<float> progress;
    std::optional<Engine::Task<>> task;
    probe.RunInNextUpdate([&] {
        task = AsyncUtils::SecondsWithProgress(0.35f, [&](float p) {
            progress.push_back(p);
            moments.push_back(FrameMoment::Now());
        });
    });
    Step(0.1f);
    ASSERT_TRUE(task);
    // Frame 4 brings the sum to 0.4 s, past 0.35, and reports 1 instead of 0.4 / 0.35. Frames 5
    // and 6 show that no call follows the last one.
    Step(0.1f, 5);
    ASSERT_TRUE(task->IsCompletedSuccessfully());

    // Called in frame 1's Update: 0 there, then at each end of frame the delta added so far.
    const std::vector<float> expected{0, 0.1f / 0.35f, 0.2f / 0.35f, 0.3f / 0.35f, 1};
    ASSERT_EQ(progress.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(progress[i], expected[i], 1e-5) << i;
    EXPECT_EQ(progress.back(), 1.0f);
    EXPECT_EQ(moments.front(), (FrameMoment{1, FramePhase::Update}));
    for (std::size_t i = 1; i < moments.size(); ++i) EXPECT_EQ(moments[i], (FrameMoment{int(i), FramePhase::EndOfFrame}));
}

TEST_F(AsyncUtilsTest, ProgressGrowsByTheScaledDeltaOrTheRealOne)
{
    Engine::Time::SetTimeScale(0.5f);
    Step(0.1f);
    std::vector<float> scaled, real;
    Engine::Task<> a = AsyncUtils::SecondsWithProgress(1, [&](float p) { scaled.push_back(p); });
    Engine::Task<> b = AsyncUtils::SecondsWithProgress(1, [&](float p) { real.push_back(p); }, true);
    Step(0.1f, 3);
    ASSERT_GE(scaled.size(), 3u);
    // Index 0 is the report at the start, so index 2 holds two deltas: 2 * 0.05 scaled, 2 * 0.1
    // real.
    EXPECT_NEAR(scaled[2], 0.1f, 1e-6);
    EXPECT_NEAR(real[2], 0.2f, 1e-6);

    // With time stopped only the real-time one goes on.
    Engine::Time::SetTimeScale(0);
    // The real-time wait has done 0.3 of its 1 s and finishes within these 20 frames; the scaled
    // one stays at 0.15.
    Step(0.1f, 20);
    EXPECT_FALSE(a.IsCompleted());
    EXPECT_TRUE(b.IsCompletedSuccessfully());
    for (const auto* values : {&scaled, &real}) {
        EXPECT_EQ(values->front(), 0.0f);
        for (std::size_t i = 1; i < values->size(); ++i) {
            EXPECT_GE((*values)[i], (*values)[i - 1]);
            EXPECT_LE((*values)[i], 1.0f);
        }
    }
    EXPECT_EQ(real.back(), 1.0f);
}

TEST_F(AsyncUtilsTest, NoDurationReportsOneOnceAndCompletesBeforeReturning)
{
    // There is no Step here: the single report and the completion have to come from the call
    // itself.
    for (float duration : {0.0f, -2.0f}) {
        std::vector<float> progress;
        Engine::Task<> task = AsyncUtils::SecondsWithProgress(duration, [&](float p) { progress.push_back(p); });
        EXPECT_TRUE(task.IsCompletedSuccessfully()) << duration;
        EXPECT_EQ(progress, std::vector<float>{1.0f}) << duration;
    }
}

TEST_F(AsyncUtilsTest, ProgressErrorsEndTheWaitInItsTask)
{
    int calls = 0;
    Engine::Task<> failing = AsyncUtils::SecondsWithProgress(1, [&](float) {
        // The first call is the report of 0 at the start, the second comes at the end of frame 1.
        // A count still at 2 after five frames shows that the failed wait stopped.
        if (++calls == 2) throw std::runtime_error("boom");
    });
    Engine::Task<> other = AsyncUtils::SecondsWithProgress(0.2f, [](float) {}, true);
    Step(0.1f, 5);
    EXPECT_TRUE(failing.IsFaulted());
    EXPECT_THROW(failing.Result(), std::runtime_error);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(other.IsCompletedSuccessfully());

    // A missing callback faults the task instead of throwing from the call, so the error comes out
    // of Result.
    Engine::Task<> unset = AsyncUtils::SecondsWithProgress(1, nullptr);
    EXPECT_TRUE(unset.IsFaulted());
    EXPECT_THROW(unset.Result(), std::invalid_argument);
}

TEST_F(AsyncUtilsTest, NextFrameRunsAtTheEndOfTheFrameItWasAskedIn)
{
    probe.RunInNextUpdate([&] { AsyncUtils::ExecuteNextFrame(Record()); });
    Step();
    // Asked between frames 1 and 2, so the next end of frame is that of frame 2. Frame 3 shows
    // that neither action runs again.
    AsyncUtils::ExecuteNextFrame(Record());
    Step(1.0f / 60, 2);
    EXPECT_EQ(moments, (std::vector<FrameMoment>{{1, FramePhase::EndOfFrame}, {2, FramePhase::EndOfFrame}}));
}

TEST_F(AsyncUtilsTest, FramesCountCountsEndsOfFrames)
{
    EXPECT_TRUE(AsyncUtils::FramesCount(0).IsCompletedSuccessfully());
    EXPECT_TRUE(AsyncUtils::FramesCount(-3).IsCompletedSuccessfully());
    AsyncUtils::ExecuteAfterFrames(0, Record());
    ASSERT_EQ(moments.size(), 1u);
    // No frame is running here, so phase None shows that the action ran inside the call.
    EXPECT_EQ(moments[0].phase, FramePhase::None);
    moments.clear();

    std::optional<Engine::Task<>> two;
    probe.RunInNextUpdate([&] {
        // Asked in Update, the end of the same frame is already the first one counted, so a count
        // of 2 ends in frame 2.
        two = AsyncUtils::FramesCount(2);
        AsyncUtils::ExecuteAfterFrames(1, Record());
        AsyncUtils::ExecuteAfterFrames(2, Record());
    });
    Step();
    ASSERT_TRUE(two);
    EXPECT_FALSE(two->IsCompleted());
    Step();
    EXPECT_TRUE(two->IsCompletedSuccessfully());
    EXPECT_EQ(moments, (std::vector<FrameMoment>{{1, FramePhase::EndOfFrame}, {2, FramePhase::EndOfFrame}}));
}

TEST_F(AsyncUtilsTest, DelaysWaitForScaledOrRealSeconds)
{
    std::vector<FrameMoment> scaled, real;
    AsyncUtils::ExecuteAfter(0.25f, [&] { scaled.push_back(FrameMoment::Now()); });
    AsyncUtils::ExecuteAfterRealTime(0.25f, [&] { real.push_back(FrameMoment::Now()); });
    AsyncUtils::ExecuteAfter(0.1f, nullptr);
    Engine::Time::SetTimeScale(0.5f);
    Step(0.1f, 6);
    // Real time passes 0.25 s in frame 3, at 0.3 s; at half scale it takes five frames of 0.05 s.
    EXPECT_EQ(real, (std::vector<FrameMoment>{{3, FramePhase::Coroutines}}));
    EXPECT_EQ(scaled, (std::vector<FrameMoment>{{5, FramePhase::Coroutines}}));

    // Paused: game-time delays stand still, real-time ones do not.
    scaled.clear();
    real.clear();
    Engine::Time::SetTimeScale(0);
    AsyncUtils::ExecuteAfter(0.1f, [&] { scaled.push_back(FrameMoment::Now()); });
    AsyncUtils::ExecuteAfterRealTime(0.1f, [&] { real.push_back(FrameMoment::Now()); });
    Step(0.1f, 5);
    EXPECT_TRUE(scaled.empty());
    EXPECT_EQ(real.size(), 1u);
}

TEST_F(AsyncUtilsTest, FailingActionIsLoggedAndOthersRunOn)
{
    AsyncUtils::ExecuteNextFrame([] { throw std::runtime_error("action failed"); });
    AsyncUtils::ExecuteNextFrame(Record());
    // With 0 frames the action runs in the call, yet its error goes to the log and not to the
    // caller.
    EXPECT_NO_THROW(AsyncUtils::ExecuteAfterFrames(0, [] { throw std::runtime_error("at once"); }));
    Step();
    EXPECT_EQ(moments.size(), 1u);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Exception, "action failed"), 1);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Exception, "at once"), 1);
}

TEST_F(AsyncUtilsTest, SimulatedInternetDelayOnlyOutsideReleaseBuildsAndInRealTime)
{
    UseBuildMode(HalvornTools::BuildModeType::Release);
    EXPECT_TRUE(AsyncUtils::SimulateInternetDelayIfDebug().IsCompletedSuccessfully());

    UseBuildMode(HalvornTools::BuildModeType::Test);
    Engine::Time::SetTimeScale(0);
    Engine::Task<> delay = AsyncUtils::SimulateInternetDelayIfDebug();
    // The time scale of 0 shows that the delay runs in real time. It is still open at 0.4 s and
    // done at 0.5 s.
    Step(0.1f, 4);
    EXPECT_FALSE(delay.IsCompleted());
    Step(0.1f);
    EXPECT_TRUE(delay.IsCompletedSuccessfully());

    WriteResource("HLVSettings", R"({"$type": "HalvornTools.HLVSettings", "simulatedInternetDelay": 2})");
    // Reset after the write, so that the next use reads the new delay; 2 s then take 20 steps of
    // 0.1 s.
    HalvornTools::HLVSettings::ResetInstance();
    Engine::Task<> longer = AsyncUtils::SimulateInternetDelayIfDebug();
    Step(0.1f, 19);
    EXPECT_FALSE(longer.IsCompleted());
    Step(0.1f);
    EXPECT_TRUE(longer.IsCompletedSuccessfully());
}

} // namespace
