/*
 * Adds up time per name from one shared stopwatch that keeps running: Start stores its current
 * reading under the name, and Stop adds the difference to that name's total. Sections with
 * different names may overlap or nest, since each has its own starting reading. All state is
 * static, so totals last until Clear.
 */
#include "HalvornTools/debug/Performance/StopWatchByName.h"

#include <algorithm>
#include <stdexcept>

namespace HalvornTools::DebugTools {

void StopWatchByName::InitIfNeeded()
{
    if (sw) return;
    sw = std::make_unique<Stopwatch>();
    sw->Start();
    finished.clear();
    started.clear();
}

void StopWatchByName::Start(const std::string& name)
{
    InitIfNeeded();
    if (started.contains(name)) throw std::logic_error("stopwatch " + name + " is already running");
    started[name] = sw->ElapsedTicks();
}

void StopWatchByName::Stop(const std::string& name)
{
    auto it = started.find(name);
    if (!sw || it == started.end()) throw std::logic_error("stopwatch " + name + " is not running");
    auto& [ticks, count] = finished[name];
    ticks += sw->ElapsedTicks() - it->second;
    ++count;
    started.erase(it);
}

bool StopWatchByName::IsStarted(const std::string& name) { return started.contains(name); }

std::vector<StopWatchByName::Data> StopWatchByName::GetData()
{
    std::vector<Data> data;
    // Totals are cut to whole milliseconds before sorting, so 19,999 ticks become 1; equal values
    // keep the map's name order.
    for (const auto& [name, totals] : finished)
        data.push_back({name, totals.first / Stopwatch::kTicksPerMillisecond, totals.second});
    std::stable_sort(data.begin(), data.end(),
                     [](const Data& a, const Data& b) { return a.milliseconds > b.milliseconds; });
    return data;
}

void StopWatchByName::Clear()
{
    InitIfNeeded();
    // Running sections are dropped too, so a later Stop for one of them throws.
    finished.clear();
    started.clear();
}

} // namespace HalvornTools::DebugTools
