/*
 * Checks the diagnostics read-outs: kernel and process CPU load, memory text, frame rate, named
 * stopwatches and screen size. The CPU readers are fed small text files written below the temp
 * directory, so their results follow from counters chosen here. They report the load since the
 * reading before, so the order of calls inside a test matters. The frame-rate tests advance the
 * engine with Step, given a frame length and a frame count, and the stopwatch test moves its own
 * clock by hand.
 */
#include "HalvornTools/debug/Performance/PerformanceFixture.h"

#include "HalvornTools/debug/Performance/CPUAndroid.h"
#include "HalvornTools/debug/Performance/CPUPC.h"
#include "HalvornTools/debug/Performance/DebugShowResolution.h"
#include "HalvornTools/debug/Performance/PerformanceStatsView.h"
#include "HalvornTools/debug/Performance/ShowFPS.h"
#include "HalvornTools/debug/Performance/StopWatchByName.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/ui/Toggle.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace HalvornTools::DebugTools;

namespace {

class DiagnosticsTest : public Tests::PerformanceFixture {
protected:
    DiagnosticsTest()
    {
        // These counters are static and outlive a test. Left alone, the first reading would be a
        // difference from another test's file instead of from zero.
        CPUAndroid::CurrIdle = CPUAndroid::PrevIdle = CPUAndroid::CurrCPU = CPUAndroid::PrevCPU = 0;
        CPUAndroid::Last5CPUs.clear();
        CPUPC::PrevCPUPc = CPUPC::CurrCPUPc = 0;
        CPUPC::prevTime = 0;
    }

    std::string WriteStat(const std::string& name, const std::string& text)
    {
        const auto path = temp / name;
        std::ofstream(path) << text;
        return path.string();
    }
};

TEST_F(DiagnosticsTest, KernelLoadCoversTheSpanSinceThePreviousReading)
{
    // user nice system idle iowait irq softirq: busy 200, idle 700
    const auto first = WriteStat("stat1", "intr 5\ncpu  100 20 60 700 10 5 5 0 0 0\ncpu0 1 1 1 1 1 1 1\n");
    // iowait counts as busy: 100 + 20 + 60 + 10 + 5 + 5 = 200. The baseline is zero, so the first
    // reading covers the full counters.
    EXPECT_EQ(CPUAndroid::ReadCPUAndroid(first), 22); // 100 * 200 / 900
    EXPECT_EQ(CPUAndroid::ReadCPUAndroid(first), -1);  // nothing moved
    // busy +100, idle +100: 50 %, averaged with the 22 before
    const auto second = WriteStat("stat2", "cpu  150 20 110 800 10 5 5 0 0 0\n");
    // (22 + 50) / 2 = 36. The -1 in between was kept out of the average; with it the result would
    // be 23.
    EXPECT_EQ(CPUAndroid::ReadCPUAndroid(second), 36);
}

TEST_F(DiagnosticsTest, KernelLoadFailsWithoutReadableCounters)
{
    // No cpu line, too few columns, a column that is no number, and no file at all: these give -1
    // as a result, not an exception.
    const std::string cases[] = {WriteStat("none", "intr 5\nctxt 7\n"), WriteStat("short", "cpu  1 2 3\n"),
                                 WriteStat("letters", "cpu  1 2 x 4 5 6 7\n"), (temp / "missing").string()};
    for (const auto& path : cases) EXPECT_EQ(CPUAndroid::ReadCPUAndroid(path), -1) << path;
}

TEST_F(DiagnosticsTest, KernelLoadAveragesTheNewestFiveReadings)
{
    // The counters are running sums, as in the kernel. A round adds 100 ticks in all, so the busy
    // ticks added equal the percentage.
    int idle = 0, busy = 0;
    const int loads[] = {10, 20, 30, 40, 50, 60, 70};
    int last = 0;
    for (int load : loads) {
        busy += load;
        idle += 100 - load;
        last = CPUAndroid::ReadCPUAndroid(
            WriteStat("s", "cpu  " + std::to_string(busy) + " 0 0 " + std::to_string(idle) + " 0 0 0\n"));
    }
    EXPECT_EQ(CPUAndroid::Last5CPUs, (std::vector<int>{30, 40, 50, 60, 70}));
    // (30 + 40 + 50 + 60 + 70) / 5 = 50; with 10 and 20 still counted it would be 40.
    EXPECT_EQ(last, 50);
}

TEST_F(DiagnosticsTest, ProcessLoadSumsEveryProcessPerProcessor)
{
    const long hz = sysconf(_SC_CLK_TCK);
    const auto proc = temp / "proc";
    auto writeProcess = [&](const std::string& pid, long utime, long stime) {
        std::filesystem::create_directories(proc / pid);
        // The process name holds spaces and brackets on purpose: utime and stime are found only by
        // counting fields from the last closing bracket, not by splitting the line from its start.
        std::ofstream(proc / pid / "stat") << pid << " (a (b) c) S 1 1 1 0 -1 0 0 0 0 0 " << utime << " " << stime
                                           << " 0 0 20 0 1 0\n";
    };
    writeProcess("10", hz, 0);
    writeProcess("11", 0, hz);
    std::filesystem::create_directories(proc / "self-not-a-pid");
    EXPECT_DOUBLE_EQ(CPUPC::TotalProcessorSeconds(proc), 2.0);
    CPUPC::ReadCPUPC(proc, 1, 2);
    writeProcess("10", 2 * hz, 0); // one more processor second within 2 s on 2 processors
    // (3 - 2) processor seconds / ((3 - 1) s * 2 processors) = 25 %.
    EXPECT_EQ(CPUPC::ReadCPUPC(proc, 3, 2), 25);
    EXPECT_EQ(CPUPC::ReadCPUPC(proc, 3, 2), 0); // no time passed
}

TEST_F(DiagnosticsTest, MemoryTextsShowMegabytesOrNotAvailable)
{
    EXPECT_EQ(PerformanceStatsView::ShowBInMB(1572864), "1.50mb");
    EXPECT_EQ(PerformanceStatsView::ShowBInMB(0), "0.00mb");
    auto* view = Engine::GameObject::Create("stats")->AddComponent<PerformanceStatsView>();
    EXPECT_EQ(view->GetCodeHeapSizeLong(), "N/A");
    const std::string text = view->BuildText();
    EXPECT_EQ(text.rfind("graphicsDeviceType=", 0), 0u);
    EXPECT_NE(text.find("\ncode heap = \tN/A\n"), std::string::npos);
    EXPECT_NE(text.find("GPU memory = \tN/Amb\n"), std::string::npos);
}

TEST_F(DiagnosticsTest, FrameRateCoversTheNewestThreeSecondsOnceASecond)
{
    auto* object = Engine::GameObject::Create("fps");
    auto* label = object->AddComponent<Engine::UI::Text>();
    auto* counter = object->AddComponent<ShowFPS>();
    counter->text._text = label;
    Step(1.0f / 20, 1); // the first refresh covers the first frame alone
    EXPECT_EQ(counter->fps(), 20);
    EXPECT_EQ(label->text, "FPS=20");
    Step(1.0f / 60, 5 * 60); // 5 s at 60 fps: the old frames have left the window
    EXPECT_EQ(counter->fps(), 60);
    Step(1.0f / 30, 15); // half a second at 30 fps: not refreshed yet
    EXPECT_EQ(counter->fps(), 60);
    Step(1.0f / 30, 3 * 30);
    EXPECT_EQ(counter->fps(), 30);
    EXPECT_LE(counter->dts.size(), 4u * 30); // trimmed to the window plus one interval
}

TEST_F(DiagnosticsTest, FrameRateToggleHidesTheCounterButCountingGoesOn)
{
    auto* object = Engine::GameObject::Create("fps");
    auto* shown = Engine::GameObject::Create("shown", object->transform());
    auto* toggle = Engine::GameObject::Create("toggle", object->transform())->AddComponent<Engine::UI::Toggle>();
    // Off before the counter starts, so the hiding seen below comes from the state it finds, not
    // from a change event.
    toggle->SetIsOn(false);
    auto* counter = object->AddComponent<ShowFPS>();
    counter->fpsToggle = toggle;
    counter->showFPSParent = shown;
    Step(1.0f / 30, 30);
    EXPECT_FALSE(shown->activeSelf());
    EXPECT_EQ(counter->fps(), 30);
    toggle->SetIsOn(true);
    EXPECT_TRUE(shown->activeSelf());
}

TEST_F(DiagnosticsTest, ACopyGoneBeforeItsStartLeavesTheOriginalsToggleBound)
{
    auto* toggle = Engine::GameObject::Create("toggle")->AddComponent<Engine::UI::Toggle>();
    toggle->SetIsOn(true);
    auto* object = Engine::GameObject::Create("fps");
    auto* shown = Engine::GameObject::Create("shown", object->transform());
    auto* counter = object->AddComponent<ShowFPS>();
    counter->fpsToggle = toggle;
    counter->showFPSParent = shown;
    Step(1.0f / 30, 1);

    // The copy is destroyed before a frame could start it, and the toggle lies outside the copied
    // object. If tearing down the copy unbound the shared toggle, the original would stop
    // following it.
    Engine::Object::DestroyImmediate(Engine::Object::Instantiate(object));
    toggle->SetIsOn(false);
    EXPECT_FALSE(shown->activeSelf());
}

TEST_F(DiagnosticsTest, NamedStopwatchesSumSectionsByName)
{
    StopWatchByName::Clear();
    EXPECT_FALSE(StopWatchByName::IsStarted("never"));
    std::int64_t now = 0;
    // 10'000 ticks make a millisecond, and time stands still except where a section adds to now.
    HalvornTools::DebugTools::Stopwatch::SetClockForTests([&] { return now; });
    StopWatchByName::Clear();
    auto section = [&](const std::string& name, std::int64_t ticks) {
        StopWatchByName::Start(name);
        EXPECT_TRUE(StopWatchByName::IsStarted(name));
        now += ticks;
        StopWatchByName::Stop(name);
        EXPECT_FALSE(StopWatchByName::IsStarted(name));
    };
    section("physics", 15'000); // 1.5 ms
    section("physics", 25'000); // 2.5 ms
    section("ai", 99'999);      // 9.9999 ms: truncated
    section("ui", 1'000);
    // Ticks are summed before they are cut to whole ms: physics has 15'000 + 25'000 = 40'000
    // ticks, so 4, where cutting each section first would give 1 + 2 = 3. Rows come sorted by
    // name, not in order of first use.
    EXPECT_EQ(StopWatchByName::GetData(),
              (std::vector<StopWatchByName::Data>{{"ai", 9, 1}, {"physics", 4, 2}, {"ui", 0, 1}}));

    // Left running on purpose: it makes the second Start throw, and Clear has to drop a running
    // entry too.
    StopWatchByName::Start("physics");
    EXPECT_THROW(StopWatchByName::Start("physics"), std::logic_error);
    EXPECT_THROW(StopWatchByName::Stop("ai"), std::logic_error);
    StopWatchByName::Clear();
    EXPECT_TRUE(StopWatchByName::GetData().empty());
    EXPECT_FALSE(StopWatchByName::IsStarted("physics"));
}

TEST_F(DiagnosticsTest, ResolutionShowsTheScreenSizeWithoutDecimals)
{
    Engine::Screen::SetSizeWithoutWindow(1080, 1920);
    auto* object = Engine::GameObject::Create("size");
    // Inactive until the label is set, since the component writes the size when its object becomes
    // active.
    object->SetActive(false);
    auto* label = object->AddComponent<Engine::UI::Text>();
    object->AddComponent<DebugShowResolution>()->text = label;
    object->SetActive(true);
    EXPECT_EQ(label->text, "1080x1920");
}

} // namespace
