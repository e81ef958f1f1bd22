#pragma once

#include "HalvornTools/ECSGame/Shared/DurableProcess.h"

#include <span>

namespace HalvornTools::ECSGame {

// Building, splitting and joining timed processes. Every built process is fresh: not paused,
// speed 1, not ticking offline.
class DurableProcessUtils {
public:
    // elapsed += speed × deltaTime.
    template <IDurableProcess T> static void Tick(T& p, float deltaTime) { p.elapsed += p.speed() * deltaTime; }

    // elapsed 0, lasting both.
    static DurableProcess Add(const DurableProcess& p1, const DurableProcess& p2);
    // One loop of a process that plays `loops` times.
    static DurableProcess SplitLoops(const DurableProcess& p, int loops);
    // A copy running speedMul times as fast.
    static DurableProcess SpeedUp(DurableProcess p, float speedMul);
    // A copy at that progress (elapsed clamped to 0..duration).
    static DurableProcess WithProgress(DurableProcess p, float progress);
    // The sprite animation of all the frames at speed 1: frames / 30 seconds.
    static DurableProcess Join(std::span<const int> frameCounts);
    // Segment ind of an animation made of segments of frameCounts frames, at the parent's
    // progress; before the segment elapsed is 0, past it the segment is finished.
    static DurableProcess Split(const DurableProcess& p, int ind, std::span<const int> frameCounts);
};

} // namespace HalvornTools::ECSGame
