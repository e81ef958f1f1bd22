#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <vector>

namespace Engine {

// Triangles in object space. uv (0, 0) is the texture's bottom-left corner; colors, when
// given, are per vertex and multiply the material's colour.
struct Mesh {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<Color> colors;
    std::vector<int> triangles; // three vertex indices per triangle

    int triangleCount() const { return static_cast<int>(triangles.size() / 3); }
    // Every index in range and uv / colors either empty or one per vertex.
    bool IsValid() const;

    // A unit square in the x/y plane centred on the origin, facing -z.
    static Mesh Quad(float size = 1.0f);
    // A disc of the given radius in the x/y plane, as a fan of segments.
    static Mesh Disc(float radius = 0.5f, int segments = 32);
    // An axis-aligned box centred on the origin.
    static Mesh Box(Vector3 size = Vector3::one);
};

} // namespace Engine
