#include "game/arena/Bonus/FirstMomentPast.h"

#include <cmath>
#include <limits>

namespace Roadix {

namespace {
bool Past(float t, float start, float length)
{
    return t - start > length;
}
} // namespace

std::optional<float> FirstMomentPast(float start, float length)
{
    constexpr float inf = std::numeric_limits<float>::infinity();
    if (!Past(inf, start, length)) return std::nullopt;
    // The rounded sum lies within a few steps of the answer; walk to it.
    float t = start + length;
    if (std::isnan(t)) t = inf;
    while (!Past(t, start, length)) t = std::nextafter(t, inf);
    while (Past(std::nextafter(t, -inf), start, length)) t = std::nextafter(t, -inf);
    return t;
}

} // namespace Roadix
