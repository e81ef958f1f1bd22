/*
 * Derives system load by summing the processor time of the running processes and comparing the sum
 * with that of the previous call. ReadCPUPC supplies the live process directory, clock and
 * processor count to its overload, which keeps the last sum and time in static fields shared by
 * its callers.
 */
#include "HalvornTools/debug/Performance/CPUPC.h"

#include "platform/engine/Time.h"

#include <unistd.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

namespace HalvornTools::DebugTools {

double CPUPC::TotalProcessorSeconds(const std::filesystem::path& procDir)
{
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (ticksPerSecond <= 0) return 0;
    long long ticks = 0;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(procDir, error)) {
        const std::string pid = entry.path().filename().string();
        // Process directories are named by number; entries such as "meminfo" are skipped.
        if (pid.empty() || !std::isdigit(static_cast<unsigned char>(pid[0]))) continue;
        std::ifstream stat(entry.path() / "stat");
        std::string line;
        if (!stat || !std::getline(stat, line)) continue; // the process ended meanwhile
        // The command name may hold blanks and parentheses; the fields follow its last ")".
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream fields(line.substr(close + 1));
        std::string field;
        long long utime = 0, stime = 0;
        bool ok = true;
        // Counting the state field after the name as 0, items 11 and 12 are user and system ticks.
        for (int i = 0; i < 13 && ok; ++i) {
            ok = static_cast<bool>(fields >> field);
            if (ok && i == 11) utime = std::atoll(field.c_str());
            if (ok && i == 12) stime = std::atoll(field.c_str());
        }
        if (ok) ticks += utime + stime;
    }
    return static_cast<double>(ticks) / static_cast<double>(ticksPerSecond);
}

int CPUPC::ReadCPUPC()
{
    const long processors = sysconf(_SC_NPROCESSORS_ONLN);
    return ReadCPUPC("/proc", Engine::Time::realtimeSinceStartup(), processors > 0 ? static_cast<int>(processors) : 1);
}

int CPUPC::ReadCPUPC(const std::filesystem::path& procDir, float now, int processorCount)
{
    PrevCPUPc = CurrCPUPc;
    CurrCPUPc = TotalProcessorSeconds(procDir);
    const float span = now - prevTime;
    prevTime = now;
    if (span <= 0 || processorCount <= 0) return 0;
    // From 10 to 14 processor seconds over 2 real seconds on 4 processors: 4 * 100 / 2 / 4 = 50.
    return static_cast<int>((CurrCPUPc - PrevCPUPc) * 100 / span / processorCount);
}

} // namespace HalvornTools::DebugTools
