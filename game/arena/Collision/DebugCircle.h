#pragma once

#include "HalvornTools/Utils/DebugDraw.h"
#include "platform/engine/math/Mathf.h"

#include <cmath>

namespace Roadix {

// A one-frame debug outline of a circle in the ground plane, as 12 line segments.
inline void DrawDebugCircle(Engine::Vector3 center, float radius, Engine::Color color)
{
    constexpr int kSegments = 12;
    for (int i = 0; i < kSegments; ++i) {
        const float a0 = 2 * Engine::Mathf::PI * static_cast<float>(i) / kSegments;
        const float a1 = 2 * Engine::Mathf::PI * static_cast<float>(i + 1) / kSegments;
        HalvornTools::DrawDebugLine(center + Engine::Vector3(std::cos(a0), 0, std::sin(a0)) * radius,
                                    center + Engine::Vector3(std::cos(a1), 0, std::sin(a1)) * radius, color);
    }
}

} // namespace Roadix
