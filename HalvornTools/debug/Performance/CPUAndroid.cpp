/*
 * Turns two successive snapshots of the kernel's processor counters into a smoothed load
 * percentage. A successful parse moves the current snapshot into the previous one, and the static
 * fields keep both, together with the recent loads, between calls. Callers therefore share one
 * baseline, whichever path they read.
 */
#include "HalvornTools/debug/Performance/CPUAndroid.h"

#include <charconv>
#include <fstream>
#include <numeric>
#include <sstream>

namespace HalvornTools::DebugTools {

namespace {
bool ParseCounter(const std::string& text, std::int64_t& value)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && ptr == end;
}
} // namespace

int CPUAndroid::ReadCPUAndroid() { return ReadCPUAndroid("/proc/stat"); }

int CPUAndroid::ReadCPUAndroid(const std::string& statPath)
{
    std::ifstream file(statPath);
    if (!file) return -1;
    std::string line;
    bool found = false;
    while (std::getline(file, line))
        if (line.find("cpu") != std::string::npos) {
            found = true;
            break;
        }
    if (!found || line.size() < 4) return -1;

    // Skips "cpu " at the start of the line; the stream then passes over any further blanks.
    std::istringstream rest(line.substr(4));
    std::vector<std::string> fields;
    for (std::string field; rest >> field;) fields.push_back(field);
    if (fields.size() < 7) return -1;
    std::int64_t values[7];
    for (int i = 0; i < 7; ++i)
        if (!ParseCounter(fields[static_cast<std::size_t>(i)], values[i])) return -1;

    // Shifted only after all seven fields parsed, so a malformed line leaves the baseline
    // untouched.
    PrevIdle = CurrIdle;
    PrevCPU = CurrCPU;
    CurrIdle = values[3];
    CurrCPU = values[0] + values[1] + values[2] + values[4] + values[5] + values[6];

    const std::int64_t busy = CurrCPU - PrevCPU;
    const std::int64_t span = (CurrIdle - PrevIdle) + busy;
    if (span == 0) return -1;
    // With idle going from 100 to 150 and busy from 300 to 450, this is 100 * 150 / 200 = 75.
    Last5CPUs.push_back(static_cast<int>(100 * busy / span));
    while (Last5CPUs.size() > kRecentLoadsCount) Last5CPUs.erase(Last5CPUs.begin());
    const std::int64_t sum = std::accumulate(Last5CPUs.begin(), Last5CPUs.end(), std::int64_t{0});
    return static_cast<int>(sum / static_cast<std::int64_t>(Last5CPUs.size()));
}

} // namespace HalvornTools::DebugTools
