#pragma once

#include <filesystem>

namespace HalvornTools::DebugTools {

// Processor load of all processes, from their summed processor time in the process list, over
// the real time since the previous reading, per processor.
class CPUPC {
public:
    // Seconds of processor time.
    static inline double PrevCPUPc = 0;
    static inline double CurrCPUPc = 0;
    static inline float prevTime = 0;

    // Percent; 0 when no real time passed since the previous reading.
    static int ReadCPUPC();
    static int ReadCPUPC(const std::filesystem::path& procDir, float now, int processorCount);

    // Summed user and system time of every process listed under procDir, in seconds.
    static double TotalProcessorSeconds(const std::filesystem::path& procDir);
};

} // namespace HalvornTools::DebugTools
