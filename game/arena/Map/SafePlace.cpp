/*
 * Picks a spawn point by drawing random candidates and measuring each against the props and the
 * map's edges. Find returns the first early draw that passes IsSafe and meanwhile remembers the
 * draw with the largest clearance as a fallback. Height is ignored in every distance.
 */
#include "game/arena/Map/SafePlace.h"

#include "platform/engine/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Roadix {

using Engine::Vector3;

namespace {

float GroundDistanceSqr(Vector3 a, Vector3 b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

} // namespace

float SafePlace::Clearance(Vector3 p, const std::vector<Prop>& props)
{
    return ClearanceAbove(p, props, -std::numeric_limits<float>::max());
}

float SafePlace::ClearanceAbove(Vector3 p, const std::vector<Prop>& props, float floor)
{
    float nearest = std::numeric_limits<float>::max();
    for (const Prop& prop : props) {
        const float d = std::sqrt(GroundDistanceSqr(p, prop.center)) - prop.radius;
        if (d < nearest) nearest = d;
        // Later props can only lower nearest, so at or below floor the candidate has already lost;
        // Find passes its best clearance so far as floor.
        if (nearest <= floor) break;
    }
    return nearest;
}

bool SafePlace::IsSafe(Vector3 p, const std::vector<Prop>& props, const Rules& rules)
{
    const float d = rules.safeDistance;
    // The negated range also refuses a NaN coordinate. With the default rules x runs from -50 up
    // to, but not including, 50.
    if (!(d - rules.mapWidth <= p.x && p.x < rules.mapWidth - d)) return false;
    if (!(d - rules.mapLength <= p.z && p.z <= rules.mapLength - d)) return false;
    for (const Prop& prop : props)
        if (GroundDistanceSqr(p, prop.center) < d * d) return false;
    return true;
}

Vector3 SafePlace::Find(const std::vector<Prop>& props, const Rules& rules, const std::function<Vector3()>& randomPos)
{
    Vector3 best;
    float bestClearance = -std::numeric_limits<float>::max();
    for (int i = 0; i < rules.tries + rules.extraTries; ++i) {
        const Vector3 p = randomPos();
        if (i < rules.tries && IsSafe(p, props, rules)) return p;
        // The border walls kill like the props: a point by a wall would end the match at once.
        const float edge = std::min(rules.mapWidth - std::abs(p.x), rules.mapLength - std::abs(p.z));
        const float clearance = std::min(edge, ClearanceAbove(p, props, bestClearance));
        if (clearance > bestClearance) {
            bestClearance = clearance;
            best = p;
        }
        // With the default 1000 tries the fallback can first be taken at i = 999, after the full
        // rules have had every try.
        if (i + 1 >= rules.tries && bestClearance >= rules.minClearance) return best;
    }
    Engine::Debug::LogError("SafePlace: no spawn point keeps clear of the props; the clearest one is used");
    return best;
}

} // namespace Roadix
