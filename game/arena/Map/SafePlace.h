#pragma once

#include "platform/engine/math/Vector3.h"

#include <functional>
#include <vector>

namespace Roadix {

// The search for the player's spawn point: random points are tried until one lies in the
// inner square (carSafeDistance from every edge) and carSafeDistance from every prop. With
// many props such a point is rare; then, rather than the last point tried (which may lie on a
// prop, so the car would die in its first frame), the tried point with the largest clearance
// is taken (its clearance counts the border walls too, which kill like the props), and only
// one where the car's head circle cannot touch a prop whichever way the car faces.
class SafePlace {
public:
    struct Prop {
        Engine::Vector3 center; // of its collision circle
        float radius = 0.0f;
    };
    struct Rules {
        float mapWidth = 100.0f;
        float mapLength = 100.0f;
        float safeDistance = 50.0f;
        // Least distance between the spawn point and a prop's circle: the head circle's radius
        // plus its offset ahead of the spawn point.
        float minClearance = 3.0f;
        int tries = 1000;
        // Further draws allowed when none of the tries keeps minClearance.
        int extraTries = 100000;
    };

    // Distance from p to the nearest prop's circle (negative inside one); very large with no props.
    static float Clearance(Engine::Vector3 p, const std::vector<Prop>& props);
    // The same, but it stops as soon as the answer cannot exceed floor (and then answers at most floor).
    static float ClearanceAbove(Engine::Vector3 p, const std::vector<Prop>& props, float floor);
    // Whether p meets the full rules (inner square and safeDistance from every prop centre).
    static bool IsSafe(Engine::Vector3 p, const std::vector<Prop>& props, const Rules& rules);
    // randomPos draws the candidates.
    static Engine::Vector3 Find(const std::vector<Prop>& props, const Rules& rules,
                                const std::function<Engine::Vector3()>& randomPos);
};

} // namespace Roadix
