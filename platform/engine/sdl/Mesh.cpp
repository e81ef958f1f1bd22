/*
 * Builds simple meshes in code and checks that a mesh's index and attribute arrays agree. The
 * builders append positions and uv in step, so both share one index, and then list triangles as
 * index triples into them.
 */
#include "platform/engine/sdl/Mesh.h"

#include "platform/engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace Engine {

// The sizes are compared before the indices are scanned. A mesh with no vertices and no triangles
// passes.
bool Mesh::IsValid() const
{
    if (triangles.size() % 3 != 0) return false;
    if (!uv.empty() && uv.size() != vertices.size()) return false;
    if (!colors.empty() && colors.size() != vertices.size()) return false;
    const int count = static_cast<int>(vertices.size());
    return std::all_of(triangles.begin(), triangles.end(), [count](int i) { return i >= 0 && i < count; });
}

Mesh Mesh::Quad(float size)
{
    const float h = size * 0.5f;
    Mesh mesh;
    mesh.vertices = {{-h, -h, 0.0f}, {h, -h, 0.0f}, {-h, h, 0.0f}, {h, h, 0.0f}};
    mesh.uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
    // Corners 0, 3, 1 run clockwise when seen from -z, which is the side the quad faces.
    mesh.triangles = {0, 3, 1, 3, 0, 2};
    return mesh;
}

Mesh Mesh::Disc(float radius, int segments)
{
    segments = std::max(3, segments);
    Mesh mesh;
    mesh.vertices.push_back(Vector3::zero);
    mesh.uv.push_back({0.5f, 0.5f});
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * Mathf::PI * static_cast<float>(i) / static_cast<float>(segments);
        const float c = std::cos(a), s = std::sin(a);
        mesh.vertices.push_back({c * radius, s * radius, 0.0f});
        mesh.uv.push_back({0.5f + 0.5f * c, 0.5f + 0.5f * s});
    }
    for (int i = 0; i < segments; ++i) {
        mesh.triangles.push_back(0);
        // The modulo closes the fan: with 32 segments the last one joins rim vertex 32 back to rim
        // vertex 1, index 0 being the centre.
        mesh.triangles.push_back(1 + (i + 1) % segments);
        mesh.triangles.push_back(1 + i);
    }
    return mesh;
}

Mesh Mesh::Box(Vector3 size)
{
    const Vector3 h = size * 0.5f;
    // Each face has its own four corners so every face carries the full texture.
    const Vector3 normals[6] = {Vector3::right, Vector3::left, Vector3::up, Vector3::down, Vector3::forward, Vector3::back};
    Mesh mesh;
    for (const Vector3& n : normals) {
        // Two axes spanning the face.
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3::right : Vector3::Cross(Vector3::up, n);
        const Vector3 v = Vector3::Cross(n, u);
        const int base = static_cast<int>(mesh.vertices.size());
        const Vector2 corners[4] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
        for (const Vector2& c : corners) {
            const Vector3 p = n + u * c.x + v * c.y;
            // Corners of the cube from -1 to 1 are scaled by the half size, so a box of size (2,
            // 4, 6) reaches ±1, ±2 and ±3.
            mesh.vertices.push_back(Vector3::Scale(p, h));
            mesh.uv.push_back({(c.x + 1.0f) * 0.5f, (c.y + 1.0f) * 0.5f});
        }
        mesh.triangles.insert(mesh.triangles.end(), {base, base + 3, base + 1, base + 3, base, base + 2});
    }
    return mesh;
}

} // namespace Engine
