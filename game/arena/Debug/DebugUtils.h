#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Roadix {

// The arena's debug outlines, drawn with the engine's one-frame debug lines (development views
// only): circles and rectangles lie in the ground plane whatever the height they are given.
class DebugUtils {
public:
    static constexpr int kCircleSegments = 12;
    static constexpr float kQuadHeight = 0.2f;

    // 12 straight segments through (x + sin a * r, 0, z + cos a * r), a = 0, 30, ... 330 degrees.
    static void DrawCircle(Engine::Vector3 pos, float radius, Engine::Color color);
    // The outline from (x, 0.2, z) to (x + width, 0.2, z + height): along +z, along +x, back
    // along -z, back to the start.
    static void DrawQuad(Engine::Vector3 point, float width, float height, Engine::Color color);
    static void DrawLine(Engine::Vector3 start, Engine::Vector3 end, Engine::Color color);
};

} // namespace Roadix
