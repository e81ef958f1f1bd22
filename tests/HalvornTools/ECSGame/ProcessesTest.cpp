/*
 * Checks timed processes in two ways: the pure helpers that split, add and scale them, and the
 * system that advances them inside a root. The system test registers a counting system and the
 * test's time controller, then drives both with Frame, which moves the wall clock and the frame
 * time together. Time that passes on the clock alone is an offline gap, and it reaches processes
 * that tick offline and no others. The list of finished processes is static and is cleared for
 * each test.
 */
#include "HalvornTools/ECSGame/DurableProcessUtils.h"
#include "HalvornTools/ECSGame/FrameworkFixture.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using HalvornTools::ECSGame::DurableProcess;
using HalvornTools::ECSGame::DurableProcessUtils;
using HalvornTools::ECSGame::ECSUtils;
using HalvornTools::ECSGame::OfflineType;

TEST(DurableProcessUtilsTest, SplitJoinAndCopies)
{
    // 9 s split by 3 gives loops of 3 s. At 7 s two loops are over and the third has run for 1 s.
    // A split by 0 has no answer and throws.
    const DurableProcess loop = DurableProcessUtils::SplitLoops(DurableProcess::Create(9, 7), 3);
    EXPECT_FLOAT_EQ(loop.elapsed, 1);
    EXPECT_FLOAT_EQ(loop.duration, 3);
    EXPECT_THROW(DurableProcessUtils::SplitLoops(loop, 0), std::invalid_argument);

    const std::array<int, 3> segments{10, 20, 30};
    // The parent is 0.5 s into its 2 s. The segments act as shares of 60, so the middle one lasts
    // 2 × 20 / 60 = 0.667 s, starts at 0.333 s and has run for 0.167 s. The last one starts at 1 s
    // and has not begun.
    const DurableProcess parent = DurableProcessUtils::WithProgress(DurableProcess::Create(2), 0.25f);
    const DurableProcess segment = DurableProcessUtils::Split(parent, 1, segments);
    EXPECT_NEAR(segment.duration, 0.6667f, 1e-3);
    EXPECT_NEAR(segment.elapsed, 0.1667f, 1e-3);
    EXPECT_EQ(DurableProcessUtils::Split(parent, 2, segments).elapsed, 0);
    EXPECT_TRUE(DurableProcessUtils::Split(DurableProcessUtils::WithProgress(parent, 1), 0, segments).finished());

    const std::array<int, 2> joined{10, 20};
    const DurableProcess whole = DurableProcessUtils::Join(joined);
    EXPECT_FLOAT_EQ(whole.duration, 1);
    EXPECT_EQ(whole.speed(), 1);

    // A sum adds the durations but starts from the beginning, and it ticks offline only if both
    // parts do, or at least not when just the first does.
    const DurableProcess sum = DurableProcessUtils::Add(DurableProcess::Create(2, 1, true), DurableProcess::Create(3));
    EXPECT_EQ(sum.duration, 5);
    EXPECT_EQ(sum.elapsed, 0);
    EXPECT_FALSE(sum.ticksOffline);
    // Speeds multiply, 2 × 3 = 6, while progress outside 0 to 1 is held to the ends of the
    // process.
    EXPECT_FLOAT_EQ(DurableProcessUtils::SpeedUp(DurableProcessUtils::SpeedUp(sum, 2), 3).speed(), 6);
    EXPECT_EQ(DurableProcessUtils::WithProgress(sum, 7).elapsed, 5);
    EXPECT_EQ(DurableProcessUtils::WithProgress(sum, -1).elapsed, 0);
    EXPECT_EQ(sum.remaining(), 5);
}

// Counts the processes it saw finish.
struct CountingProcesses : HalvornTools::ECSGame::AbstractDurableProcessSystem<DurableProcess> {
    // Static, because the root creates the system itself and the tests read the list without
    // holding the instance.
    static inline std::vector<Ecs::Entity> finished;
    void OnFinished(Ecs::Entity e, DurableProcess p) override
    {
        // The process handed over must already be at its end, not one step short of it.
        EXPECT_TRUE(p.finished());
        finished.push_back(e);
    }
};

class ProcessSystemTest : public Tests::RootFixture {
protected:
    ProcessSystemTest()
    {
        // Both types are registered under their base classes before MakeRoot, which is how the
        // root comes to create them.
        types->Class<CountingProcesses>("Tests.CountingProcesses").Base<HalvornTools::ECSGame::Controller>();
        types->Class<Tests::TestTime>("Tests.TestTime").Base<HalvornTools::ECSGame::GameTimeController>();
        CountingProcesses::finished.clear();
        Tests::TestTime::reports.clear();
        HalvornTools::ECSGame::GameTimeController::SetClock([this] { return now; });
    }
    // The clock is shared by the whole program and its lambda holds this fixture, so it must be
    // cleared before the fixture is gone.
    ~ProcessSystemTest() override { HalvornTools::ECSGame::GameTimeController::SetClock({}); }

    void Frame(float dt)
    {
        // A second is 10'000'000 units, so a frame of 0.1 s moves the clock by 1'000'000. If the
        // clock ran ahead of the frames, the difference could be taken for an offline gap.
        now += static_cast<std::int64_t>(dt * 1e7);
        Step(dt);
    }

    std::int64_t now = 638'000'000'000'000'000;
};

TEST_F(ProcessSystemTest, OnlineStepsAdvanceBySpeedAndFinishOnce)
{
    MakeRoot();
    DurableProcess fast = DurableProcess::Create(2);
    fast.SetSpeed(2);
    DurableProcess paused = DurableProcess::Create(1);
    paused.paused = true;
    DurableProcess stopped = DurableProcess::Create(1);
    stopped.SetSpeed(0);
    const Ecs::Entity normal = ECSUtils::CreateEntity(DurableProcess::Create(2));
    const Ecs::Entity quick = ECSUtils::CreateEntity(fast);
    const Ecs::Entity still = ECSUtils::CreateEntity(paused);
    const Ecs::Entity zero = ECSUtils::CreateEntity(stopped);

    for (int i = 0; i < 11; ++i) Frame(0.1f); // the first update has delta 0: 1 s of steps
    EXPECT_EQ(CountingProcesses::finished, (std::vector<Ecs::Entity>{quick}));
    // By now 2.2 s have been stepped, so the normal process is over too. The quick one, done long
    // before, is not reported again and its elapsed time stays at its duration.
    for (int i = 0; i < 12; ++i) Frame(0.1f);
    EXPECT_EQ(CountingProcesses::finished, (std::vector<Ecs::Entity>{quick, normal}));
    EXPECT_FLOAT_EQ(ECSUtils::Get<DurableProcess>(quick).elapsed, 2.0f);
    EXPECT_EQ(ECSUtils::Get<DurableProcess>(still).elapsed, 0);
    EXPECT_EQ(ECSUtils::Get<DurableProcess>(zero).elapsed, 0);
}

TEST_F(ProcessSystemTest, OfflineGapsAdvanceOnlyOfflineTickingProcesses)
{
    Tests::FixtureRoot& root = MakeRoot();
    ASSERT_EQ(Tests::TestTime::reports.size(), 1u);
    EXPECT_EQ(Tests::TestTime::reports[0], std::make_pair(0.0f, OfflineType::FirstLaunch));
    const Ecs::Entity offline = ECSUtils::CreateEntity(DurableProcess::Create(20, 10, true));
    const Ecs::Entity online = ECSUtils::CreateEntity(DurableProcess::Create(20, 10, false));
    Frame(0.1f);

    // 100 s in the background, then the next frame.
    root.SetTimeSpeed(1);
    // With the next frame 100.1 s pass on the clock, and 100 are reported: the frame's own 0.1 s
    // is online time. The offline process had 10 s to go and finishes; the other gains just that
    // 0.1 s.
    now += 100 * 10'000'000LL;
    Frame(0.1f);
    ASSERT_EQ(Tests::TestTime::reports.size(), 2u);
    EXPECT_EQ(Tests::TestTime::reports[1].second, OfflineType::AppOutOfFocus);
    EXPECT_NEAR(Tests::TestTime::reports[1].first, 100, 0.01);
    EXPECT_EQ(CountingProcesses::finished, (std::vector<Ecs::Entity>{offline}));
    EXPECT_NEAR(ECSUtils::Get<DurableProcess>(online).elapsed, 10.1f, 1e-3);

    // A gap from a clock set back moves nothing back.
    auto& system = root.Get<CountingProcesses>();
    system.ApplyOfflineTime(-50, OfflineType::AppClosed);
    // A first launch is no absence either, and a process that has already finished must not be
    // reported once more.
    system.ApplyOfflineTime(50, OfflineType::FirstLaunch);
    EXPECT_NEAR(ECSUtils::Get<DurableProcess>(online).elapsed, 10.1f, 1e-3);
    EXPECT_EQ(CountingProcesses::finished.size(), 1u);
}

} // namespace
