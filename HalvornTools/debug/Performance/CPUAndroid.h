#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace HalvornTools::DebugTools {

// Processor load from the kernel's counters in /proc/stat, over the span since the previous
// reading, averaged over the newest readings.
class CPUAndroid {
public:
    static constexpr std::size_t kRecentLoadsCount = 5;

    static inline std::int64_t CurrIdle = 0;
    static inline std::int64_t PrevIdle = 0;
    static inline std::int64_t CurrCPU = 0;
    static inline std::int64_t PrevCPU = 0;
    static inline std::vector<int> Last5CPUs;

    // Percent, -1 when the counters cannot be read or did not move.
    static int ReadCPUAndroid();
    static int ReadCPUAndroid(const std::string& statPath);
};

} // namespace HalvornTools::DebugTools
