/*
 * Builds circle and rectangle outlines from single segments, all sent through DrawLine to the
 * debug drawer.
 */
#include "game/arena/Debug/DebugUtils.h"

#include "HalvornTools/Utils/DebugDraw.h"
#include "platform/engine/math/Mathf.h"

#include <cmath>

namespace Roadix {

using Engine::Vector3;

void DebugUtils::DrawCircle(Vector3 pos, float radius, Engine::Color color)
{
    auto at = [&](int i) {
        // The modulo turns point 12 back into point 0, so the last segment closes the ring
        // exactly. For i = 3 the angle is 90 degrees, which gives the point at pos.x + radius.
        const float a = Engine::Mathf::Deg2Rad * 30.0f * static_cast<float>(i % kCircleSegments);
        return Vector3(pos.x + std::sin(a) * radius, 0, pos.z + std::cos(a) * radius);
    };
    for (int i = 0; i < kCircleSegments; ++i) DrawLine(at(i), at(i + 1), color);
}

void DebugUtils::DrawQuad(Vector3 point, float width, float height, Engine::Color color)
{
    // Here height is a length along z; point.y is ignored.
    const Vector3 a(point.x, kQuadHeight, point.z);
    const Vector3 b(point.x, kQuadHeight, point.z + height);
    const Vector3 c(point.x + width, kQuadHeight, point.z + height);
    const Vector3 d(point.x + width, kQuadHeight, point.z);
    DrawLine(a, b, color);
    DrawLine(b, c, color);
    DrawLine(c, d, color);
    DrawLine(d, a, color);
}

void DebugUtils::DrawLine(Vector3 start, Vector3 end, Engine::Color color)
{
    HalvornTools::DrawDebugLine(start, end, color);
}

} // namespace Roadix
