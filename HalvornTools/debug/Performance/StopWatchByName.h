#pragma once

#include "HalvornTools/debug/Performance/Stopwatch.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace HalvornTools::DebugTools {

// Times code sections by name: totals and counts of every finished section. Main thread only.
class StopWatchByName {
public:
    struct Data {
        std::string name;
        std::int64_t milliseconds = 0;
        int count = 0;
        friend bool operator==(const Data&, const Data&) = default;
    };

    // std::logic_error when the name is already running.
    static void Start(const std::string& name);
    // std::logic_error when the name is not running.
    static void Stop(const std::string& name);
    static bool IsStarted(const std::string& name);
    // One entry per finished name, largest total first.
    static std::vector<Data> GetData();
    static void Clear();
    static void InitIfNeeded();

private:
    static inline std::unique_ptr<Stopwatch> sw;
    // name -> (total ticks, count)
    static inline std::map<std::string, std::pair<std::int64_t, int>> finished;
    static inline std::map<std::string, std::int64_t> started;
};

} // namespace HalvornTools::DebugTools
