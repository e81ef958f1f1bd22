/*
 * Base for the performance tests: resets the shared budget state before and after a test and can
 * replace the stopwatches' clock by one that advances on reading.
 */
#pragma once

#include "HalvornTools/CoreFixture.h"

#include "HalvornTools/debug/Performance/BudgetedObject.h"
#include "HalvornTools/debug/Performance/DebugPerformanceLocalSettings.h"
#include "HalvornTools/debug/Performance/DebugPerformanceSettings.h"
#include "HalvornTools/debug/Performance/PerformanceBudgetManager.h"
#include "HalvornTools/debug/Performance/Stopwatch.h"

#include <cstdint>

namespace Tests {

// Fresh budget settings and counts; stopwatches read a clock that moves only when read, by
// tickPerRead, so measured times are exact.
class PerformanceFixture : public CoreFixture {
protected:
    PerformanceFixture() { Forget(); }
    ~PerformanceFixture() override { Forget(); }

    void UseReadClock(std::int64_t ticksPerRead)
    {
        HalvornTools::DebugTools::Stopwatch::SetClockForTests([this, ticksPerRead] { return clock += ticksPerRead; });
    }

    // The state lies in statics and singletons, so this runs on both sides of a test: before, to
    // drop what others left, and after, because the clock function holds a pointer to the fixture.
    static void Forget()
    {
        using namespace HalvornTools::DebugTools;
        DebugPerformanceSettings::ResetInstance();
        DebugPerformanceLocalSettings::ResetInstance();
        BudgetedObject::shownCounts() = {};
        PerformanceBudgetManager::SetScriptsMSPerFrame(0);
        PerformanceBudgetManager::SetLastFrameScriptsElapsedMS(0);
        Stopwatch::SetClockForTests(nullptr);
    }

    std::int64_t clock = 0;
};

} // namespace Tests
