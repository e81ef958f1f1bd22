/*
 * Derives timed processes from other processes or from frame counts. Inputs stay unchanged, since
 * each method creates a new process or edits its own by-value copy.
 */
#include "HalvornTools/ECSGame/DurableProcessUtils.h"

#include "HalvornTools/interface/Effects/Sprites.h"

#include <cmath>
#include <numeric>
#include <stdexcept>
#include <string>

namespace HalvornTools::ECSGame {

DurableProcess DurableProcessUtils::Add(const DurableProcess& p1, const DurableProcess& p2)
{
    return DurableProcess::Create(p1.duration + p2.duration);
}

DurableProcess DurableProcessUtils::SplitLoops(const DurableProcess& p, int loops)
{
    if (loops <= 0) throw std::invalid_argument("SplitLoops needs at least one loop, not " + std::to_string(loops));
    const float loop = p.duration / static_cast<float>(loops);
    // Whole loops already played are dropped: 10 seconds in 4 loops gives 2.5 per loop, and 6
    // elapsed becomes 1.
    return DurableProcess::Create(loop, std::fmod(p.elapsed, loop));
}

DurableProcess DurableProcessUtils::SpeedUp(DurableProcess p, float speedMul)
{
    // Multiplies the current speed, so calls compound: 2 and then 3 gives 6 times.
    p.SetSpeed(p.speed() * speedMul);
    return p;
}

DurableProcess DurableProcessUtils::WithProgress(DurableProcess p, float progress)
{
    p.SetProgress(progress);
    return p;
}

DurableProcess DurableProcessUtils::Join(std::span<const int> frameCounts)
{
    return Sprites::CreateAnimProcess(std::accumulate(frameCounts.begin(), frameCounts.end(), 0), 1);
}

DurableProcess DurableProcessUtils::Split(const DurableProcess& p, int ind, std::span<const int> frameCounts)
{
    if (ind < 0 || static_cast<std::size_t>(ind) >= frameCounts.size())
        throw std::out_of_range("segment " + std::to_string(ind) + " of " + std::to_string(frameCounts.size()));
    const int before = std::accumulate(frameCounts.begin(), frameCounts.begin() + ind, 0);
    const int count = frameCounts[static_cast<std::size_t>(ind)];
    const auto total = static_cast<float>(std::accumulate(frameCounts.begin(), frameCounts.end(), 0));
    // The segment's part of the whole. With frames {10, 30}, ind 1 and a duration of 4, before is
    // 10 and the share 0.75, so the segment lasts 3. A parent progress of 0.5 maps to (0.5 - 0.25)
    // / 0.75, a third, or 1 second elapsed.
    const float share = static_cast<float>(before + count) / total - static_cast<float>(before) / total;
    const DurableProcess segment = DurableProcess::Create(share * p.duration);
    return WithProgress(segment, (p.progress() - static_cast<float>(before) / total) / share);
}

} // namespace HalvornTools::ECSGame
