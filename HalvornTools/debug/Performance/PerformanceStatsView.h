#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "HalvornTools/debug/TextOrRichText.h"

#include <cstdint>
#include <string>

namespace HalvornTools::DebugTools {

// A text of memory and processor use, refreshed every updateInterval seconds of real time.
// Counters this platform has no source for read 0 and show "N/A".
class PerformanceStatsView : public Engine::Behaviour {
public:
    static constexpr float bInMb = 1048576;
    static constexpr const char* na = "N/A";

    TextOrRichText text;
    float updateInterval = 1;
    float nextUpdateTime = 0;

    // There is no engine profiler here: the flag only records that a stats view asked for it.
    static bool profilerEnabled() { return profilerEnabled_; }

    // The C library heap stands in for the engine's memory.
    std::string GetAllocatedMemoryForGraphicsDriver() const;
    std::string GetTotalReservedMemoryLong() const;
    std::string GetTotalAllocatedMemoryLong() const;
    std::string GetTotalUnusedReservedMemoryLong() const;
    std::string GetCodeHeapSizeLong() const;
    std::string GetUsedHeapSizeLong() const;
    std::string GetCodeUsedSizeLong() const;
    // "<bytes / 1048576, two decimals>mb".
    static std::string ShowBInMB(std::int64_t bytes);

    // The whole text as it is shown.
    std::string BuildText() const;

    void Start() override;
    void Update() override;

private:
    static std::string CounterText(std::int64_t bytes) { return bytes == 0 ? na : ShowBInMB(bytes); }
    static inline bool profilerEnabled_ = false;
};

} // namespace HalvornTools::DebugTools
