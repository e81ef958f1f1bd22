/*
 * Gathers memory and processor figures into one text and writes it out at a fixed interval. Update
 * checks the time and calls BuildText, which reads the heap and process memory afresh. Most memory
 * figures pass through CounterText, which turns 0 into "N/A", so a failed reading and a missing
 * source look the same.
 */
#include "HalvornTools/debug/Performance/PerformanceStatsView.h"

#include "HalvornTools/debug/Performance/CPUAndroid.h"
#include "HalvornTools/debug/Performance/CPUPC.h"
#include "platform/engine/Format.h"
#include "platform/engine/sdl/Application.h"
#include "platform/engine/sdl/Window.h"
#include "platform/engine/Time.h"

#include <malloc.h>
#include <unistd.h>

#include <charconv>
#include <fstream>

namespace HalvornTools::DebugTools {

namespace {

struct HeapCounters {
    std::int64_t reserved = 0;
    std::int64_t allocated = 0;
    std::int64_t unused = 0;
};

HeapCounters ReadHeap()
{
    const struct mallinfo2 info = mallinfo2();
    // Blocks obtained with mmap are counted in hblkhd and not in arena, so they are added to both
    // totals. With arena 10, hblkhd 4, uordblks 7 and fordblks 3 the result is 14 reserved, 11
    // allocated and 3 unused.
    return {static_cast<std::int64_t>(info.arena + info.hblkhd), static_cast<std::int64_t>(info.uordblks + info.hblkhd),
            static_cast<std::int64_t>(info.fordblks)};
}

// Resident memory of the process, from the kernel.
std::int64_t ReadResidentBytes()
{
    // The first two numbers are the total and resident sizes in pages: 25600 resident pages of
    // 4096 bytes make 104857600 bytes, shown as "100.00mb".
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    const long page = sysconf(_SC_PAGESIZE);
    return page > 0 ? resident * page : 0;
}

std::string GraphicsDeviceType()
{
    if (Engine::Window* window = Engine::Window::Current())
        if (std::string name = window->rendererName(); !name.empty()) return name;
    return "Null";
}

bool IsDebugBuild()
{
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

} // namespace

std::string PerformanceStatsView::ShowBInMB(std::int64_t bytes)
{
    char buffer[64];
    // to_chars writes no terminating zero, so the string must end at result.ptr. 1572864 bytes
    // give "1.50mb", whatever the locale.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(bytes) / bInMb,
                                      std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr) + "mb";
}

// No graphics driver here reports its memory: debug builds show the 0 it reads.
std::string PerformanceStatsView::GetAllocatedMemoryForGraphicsDriver() const
{
    // ShowBInMB is called directly because CounterText would turn the 0 into "N/A"; a debug build
    // shows "0.00mb".
    return IsDebugBuild() ? ShowBInMB(0) : na;
}
std::string PerformanceStatsView::GetTotalReservedMemoryLong() const { return CounterText(ReadHeap().reserved); }
std::string PerformanceStatsView::GetTotalAllocatedMemoryLong() const { return CounterText(ReadHeap().allocated); }
std::string PerformanceStatsView::GetTotalUnusedReservedMemoryLong() const { return CounterText(ReadHeap().unused); }
// No script heap exists apart from the C library heap.
std::string PerformanceStatsView::GetCodeHeapSizeLong() const { return CounterText(0); }
std::string PerformanceStatsView::GetUsedHeapSizeLong() const { return CounterText(ReadResidentBytes()); }
std::string PerformanceStatsView::GetCodeUsedSizeLong() const { return CounterText(0); }

std::string PerformanceStatsView::BuildText() const
{
    const int systemMb = Engine::Application::systemMemoryMb();
    std::string s;
    s += Engine::Format("graphicsDeviceType={0}\n", GraphicsDeviceType());
    s += Engine::Format("Debug.isDebugBuild = {0}\n", IsDebugBuild());
    s += std::string("profiler ") + (profilerEnabled() ? "enabled" : "disabled") + "\n";
    s += Engine::Format("CPU UsagePC(does it work?) = \t{0}%\n", CPUPC::ReadCPUPC());
    s += Engine::Format("CPU UsageAndroid(does it work?) = \t{0}%\n", CPUAndroid::ReadCPUAndroid());
    s += "RAM memory = \t" + (systemMb > 0 ? std::to_string(systemMb) : std::string(na)) + "mb\n";
    s += "GPU memory = \t" + std::string(na) + "mb\n";
    s += "GPU allocated = \t" + GetAllocatedMemoryForGraphicsDriver();
    // From here each piece begins with the newline that ends the line before it, so a counter
    // added here must do the same.
    s += "\ntotal reserved = \t" + GetTotalReservedMemoryLong();
    s += "\ntotal used = \t" + GetTotalAllocatedMemoryLong();
    s += "\ntotal unused = \t" + GetTotalUnusedReservedMemoryLong();
    s += "\ncode heap = \t" + GetCodeHeapSizeLong();
    s += "\ncode used 1 = \t" + GetUsedHeapSizeLong();
    s += "\ncode used 2 = \t" + GetCodeUsedSizeLong();
    s += "\n";
    return s;
}

// The flag is static: one started view sets it for all, and nothing in the class clears it.
void PerformanceStatsView::Start() { profilerEnabled_ = true; }

void PerformanceStatsView::Update()
{
    const float now = Engine::Time::realtimeSinceStartup();
    if (nextUpdateTime > now) return;
    // Counting from now rather than from the old due time means a long frame is not followed by
    // several refreshes in a row.
    nextUpdateTime = now + updateInterval;
    text.SetText(BuildText());
}

} // namespace HalvornTools::DebugTools
