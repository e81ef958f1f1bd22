#pragma once

#include <cstdint>
#include <functional>

namespace HalvornTools::DebugTools {

// A high-resolution stopwatch counting ticks of 100 ns on the steady clock.
class Stopwatch {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerMillisecond = 10'000;

    void Start();
    void Stop();
    // Zero and running.
    void Restart();
    void Reset();
    bool IsRunning() const { return running_; }
    std::int64_t ElapsedTicks() const;
    // Whole milliseconds, truncated.
    std::int64_t ElapsedMilliseconds() const { return ElapsedTicks() / kTicksPerMillisecond; }

    // The clock every stopwatch reads; tests replace it to measure without waiting.
    static std::int64_t NowTicks();
    static void SetClockForTests(std::function<std::int64_t()> clock);

private:
    bool running_ = false;
    std::int64_t startedAt_ = 0;
    std::int64_t accumulated_ = 0;
};

} // namespace HalvornTools::DebugTools
