#include "game/arena/Drawing/CarBodyShader.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/MaterialPropertyBlock.h"
#include "platform/engine/sdl/Mesh.h"

#include <algorithm>
#include <cmath>

namespace Roadix {

using Engine::Vector3;
using Engine::Vector4;

namespace {

Vector3 Flat(Vector3 v) { return Vector3(v.x, 0, v.z); }
Vector3 Xyz(const Vector4& p) { return Vector3(p.x, p.y, p.z); }

Vector3 Direction(Vector3 from, Vector3 to, Vector3 fallback)
{
    const Vector3 d = Flat(to - from);
    const float length = d.magnitude();
    return length > 1e-5f ? d / length : fallback;
}

// Right of a ground direction in this left-handed, y-up frame.
Vector3 Right(Vector3 dir) { return Vector3(dir.z, 0, -dir.x); }

// The cut of a strip end between the directions before and after a point: its direction
// (across the body) and the stretch that keeps the strip's width along the bend.
struct Cut {
    Vector3 across;
    Vector3 along;
    float stretch = 1;
};

Cut MakeCut(Vector3 before, Vector3 after)
{
    Vector3 across = Right(before) + Right(after);
    const float length = across.magnitude();
    across = length > 1e-5f ? across / length : Right(after);
    // Sharper than 120 degrees the stretch is capped, as a mitre limit would.
    const float cosine = std::max(0.5f, Vector3::Dot(across, Right(after)));
    return Cut{across, Vector3(-across.z, 0, across.x), 1.0f / cosine};
}

} // namespace

Engine::Color CarBodyShader::Glow(Engine::Color color, float highlighting)
{
    const float h = std::max(0.0f, highlighting);
    const float t = h / (h + kHalfWhiteGlow);
    Engine::Color lit = Engine::Color::LerpUnclamped(color, Engine::Color::white, t);
    lit.a = color.a;
    return lit;
}

void CarBodyShader::Shade(const Engine::ShaderDraw& draw, std::span<Engine::ShadedVertex> out) const
{
    const Engine::MaterialPropertyBlock& block = draw.properties;
    const Engine::Mesh& mesh = draw.mesh;
    const std::span<const Vector4> coords = block.GetVectorArray("_Coords");
    const int count = std::min(static_cast<int>(coords.size()),
                               static_cast<int>(std::lround(block.GetFloat("_CoordsCount", 0))));
    const float scale = block.GetFloat("_Scale", 1);
    const float width = scale * 3.0f;
    const Engine::Color color = Glow(draw.material.color * block.GetColor("_Color"), block.GetFloat("_Highlighting"));
    const Vector3 back = Xyz(block.GetVector("_BackPoint"));
    const Vector3 front = Xyz(block.GetVector("_FrontPoint"));
    const bool backClosed = block.GetFloat("_BackIsClose") > 0.5f;
    const bool frontClosed = block.GetFloat("_FrontIsClose") > 0.5f;
    const float moveOffset = block.GetFloat("_MoveOffset");
    const std::size_t perInstance = mesh.vertices.size();
    const int last = count - 2;

    for (std::size_t instance = 0; instance < draw.matrices.size(); ++instance) {
        Engine::ShadedVertex* shaded = out.data() + instance * perInstance;
        const int i = static_cast<int>(instance);
        if (i > last) {
            // More instances than strips: folded away.
            for (std::size_t v = 0; v < perInstance; ++v) shaded[v] = Engine::ShadedVertex{};
            continue;
        }
        const Vector3 a = Xyz(coords[static_cast<std::size_t>(i)]);
        const Vector3 b = Xyz(coords[static_cast<std::size_t>(i + 1)]);
        const Vector3 before = i > 0 ? Xyz(coords[static_cast<std::size_t>(i - 1)]) : back;
        const Vector3 after = i + 2 < count ? Xyz(coords[static_cast<std::size_t>(i + 2)]) : front;
        const Vector3 dir = Direction(a, b, Direction(before, a, Vector3::forward));
        const Cut cuts[2] = {MakeCut(Direction(before, a, dir), dir), MakeCut(dir, Direction(b, after, dir))};
        const Vector3 ends[2] = {a, b};
        const bool capped[2] = {i == 0 && backClosed, i == last && frontClosed};

        // The newest strip shows the end of the texture, as if drawn out from under the head.
        float vStart = 0;
        if (i == last && i > 0) {
            const float previous = Flat(a - Xyz(coords[static_cast<std::size_t>(i - 1)])).magnitude();
            if (previous > 1e-5f) vStart = 1 - std::clamp(moveOffset / previous, 0.0f, 1.0f);
        }

        const Engine::Matrix4x4& matrix = draw.matrices[instance];
        for (std::size_t v = 0; v < perInstance; ++v) {
            const Vector3 t = mesh.vertices[v];
            const int end = t.z <= 0.5f ? 0 : 1;
            const float offset = t.z - static_cast<float>(end);
            const Cut& cut = cuts[end];
            // A cap that is not shown folds onto its strip's end line.
            const float along = capped[end] ? offset : 0.0f;
            const Vector3 p = ends[end] + cut.across * (t.x * width * cut.stretch) + cut.along * (along * width) +
                              Vector3::up * (t.y * scale);
            Engine::ShadedVertex& s = shaded[v];
            s.position = matrix.MultiplyPoint3x4(p);
            // Caps take the texture's rows next to their end (a cap whose corners all shared one
            // row would sample nothing); the edge rows are avoided, as a sampler would clamp.
            const float vEnd = end == 0 ? vStart - along * 0.5f : 1.0f - along * 0.5f;
            s.uv = Engine::Vector2(t.x + 0.5f, std::clamp(vEnd, 0.005f, 0.995f));
            s.color = v < mesh.colors.size() ? color * mesh.colors[v] : color;
            s.color.a = color.a;
        }
    }
}

std::shared_ptr<const CarBodyShader> CarBodyShader::Shared()
{
    static const auto shader = std::make_shared<const CarBodyShader>();
    return shader;
}

} // namespace Roadix
