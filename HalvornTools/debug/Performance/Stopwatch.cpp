/*
 * Measures time as a banked sum plus, while running, the distance from the last start to now. A
 * repeated Start or Stop does nothing, so a second Start loses no time and pauses are left out.
 */
#include "HalvornTools/debug/Performance/Stopwatch.h"

#include <chrono>

namespace HalvornTools::DebugTools {

namespace {
std::function<std::int64_t()>& TestClock()
{
    static std::function<std::int64_t()> clock;
    return clock;
}
} // namespace

std::int64_t Stopwatch::NowTicks()
{
    // A replacement clock takes precedence; setting an empty function brings the steady clock
    // back.
    if (auto& clock = TestClock()) return clock();
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void Stopwatch::SetClockForTests(std::function<std::int64_t()> clock) { TestClock() = std::move(clock); }

void Stopwatch::Start()
{
    if (running_) return;
    startedAt_ = NowTicks();
    running_ = true;
}

void Stopwatch::Stop()
{
    if (!running_) return;
    accumulated_ += NowTicks() - startedAt_;
    running_ = false;
}

void Stopwatch::Restart()
{
    accumulated_ = 0;
    startedAt_ = NowTicks();
    running_ = true;
}

void Stopwatch::Reset()
{
    // startedAt_ can stay stale, as it is read only while running and starting sets it anew.
    accumulated_ = 0;
    running_ = false;
}

std::int64_t Stopwatch::ElapsedTicks() const
{
    return accumulated_ + (running_ ? NowTicks() - startedAt_ : 0);
}

} // namespace HalvornTools::DebugTools
