/*
 * Makes the map's pieces in code: the plane mesh, the ground textures and the templates of ground,
 * sand, barrel, cactus and wall. Each template holds a function that builds the piece on the root
 * object it is given. Barrels and cactuses also get a collision circle through AddSolid, while the
 * ground, sand and wall templates add none. MapGenerator later scales the ground and swaps in a
 * mesh tiled to the map's size.
 */
#include "game/arena/Map/MapTemplates.h"

#include "game/arena/Drawing/ModelPieces.h"

#include "HalvornTools/debug/Performance/BudgetedObject.h"
#include "HalvornTools/debug/SceneBrowser/DisablableObject.h"
#include "game/arena/Collision/CollisionEngineMonoCircleCollider.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/sdl/Image.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/MeshRenderer.h"
#include "platform/engine/sdl/Texture.h"

#include <algorithm>
#include <cmath>

namespace Roadix {

using Engine::Color;
using Engine::GameObject;
using Engine::Mesh;
using Engine::Vector2;
using Engine::Vector3;

namespace {

void AddSolid(GameObject& root, float radius)
{
    auto* solid = root.AddComponent<CollisionEngineMonoCircleCollider>();
    solid->radius = radius;
}

// A noisy tile that repeats without seams (the noise wraps at the edges).
Engine::Image GroundImage(Color base, Color speck, std::uint32_t seed)
{
    constexpr int kSize = 64;
    Engine::Image image(kSize, kSize);
    // The fixed seed gives the same picture on each call.
    Engine::Random random(seed);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // Whole numbers of waves, 2 across and 3 down, make the pattern meet itself at
            // opposite edges; a fractional count would show a seam.
            const float wave = 0.5f + 0.25f * std::sin(x * 6.2831853f / kSize * 2) * std::cos(y * 6.2831853f / kSize * 3);
            // The final factor keeps t at 0.35 or less, so even the strongest noise moves the
            // colour only about a third of the way from base to speck.
            const float t = std::clamp(wave * 0.6f + random.value() * 0.4f, 0.0f, 1.0f) * 0.35f;
            const Color c = base + (speck - base) * t;
            std::uint8_t* p = image.At(x, y);
            p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f);
            p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f);
            p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f);
            p[3] = 255;
        }
    return image;
}

} // namespace

// Builds a one-unit plane centred on the origin, with one quad per texture tile. Texture
// coordinates restart at 0 in each quad and stay within 0 to 1, so the repeat does not depend on
// the sampler wrapping.
Mesh MapTemplates::TiledPlane(float tilesX, float tilesZ)
{
    Mesh mesh;
    const int nx = std::max(1, static_cast<int>(std::ceil(tilesX)));
    const int nz = std::max(1, static_cast<int>(std::ceil(tilesZ)));
    // A count of zero or less is treated as one full tile, which also keeps the divisions below
    // from dividing by zero.
    const float sx = tilesX > 0.0f ? tilesX : 1.0f;
    const float sz = tilesZ > 0.0f ? tilesZ : 1.0f;
    for (int j = 0; j < nz; ++j)
        for (int i = 0; i < nx; ++i) {
            // The last tile may be cut short: for tilesX 2.5 there are three quads, and the third
            // has u1 = 0.5 and spans x from 0.3 to 0.5.
            const float u1 = std::min(1.0f, sx - static_cast<float>(i));
            const float v1 = std::min(1.0f, sz - static_cast<float>(j));
            const float x0 = static_cast<float>(i) / sx - 0.5f;
            const float x1 = (static_cast<float>(i) + u1) / sx - 0.5f;
            const float z0 = static_cast<float>(j) / sz - 0.5f;
            const float z1 = (static_cast<float>(j) + v1) / sz - 0.5f;
            // Neighbouring tiles cannot share vertices, because one ends at u = 1 where the next
            // begins at 0. Each adds its own four, and base is the index of the first.
            const int base = static_cast<int>(mesh.vertices.size());
            mesh.vertices.insert(mesh.vertices.end(), {{x0, 0, z0}, {x0, 0, z1}, {x1, 0, z1}, {x1, 0, z0}});
            mesh.uv.insert(mesh.uv.end(), {{0, 0}, {0, v1}, {u1, v1}, {u1, 0}});
            mesh.triangles.insert(mesh.triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    return mesh;
}

// An image that yields no texture is left out, so the list can be shorter than three or empty, and
// later textures then move down an index. SetTexture handles the empty list.
std::vector<std::shared_ptr<const Engine::Texture>> MapTemplates::GroundTextures(Engine::Window& window)
{
    std::vector<std::shared_ptr<const Engine::Texture>> textures;
    const Engine::Image images[] = {
        GroundImage(Color(0.86f, 0.74f, 0.52f), Color(0.70f, 0.56f, 0.36f), 11), // sand
        GroundImage(Color(0.55f, 0.62f, 0.33f), Color(0.42f, 0.47f, 0.24f), 12), // dry grass
        GroundImage(Color(0.55f, 0.42f, 0.31f), Color(0.40f, 0.30f, 0.22f), 13), // dirt
    };
    for (const auto& image : images)
        if (auto texture = Engine::Texture::FromImage(window, image)) textures.push_back(std::move(texture));
    return textures;
}

Engine::Template MapTemplates::Ground()
{
    return Engine::Template("Ground", [](GameObject& root) {
        auto* renderer = root.AddComponent<Engine::MeshRenderer>();
        renderer->mesh = std::make_shared<const Mesh>(TiledPlane(1, 1));
        renderer->material = ModelPieces::Flat("Ground", Color::white, Engine::Material::kBackgroundQueue);
    });
}

Engine::Template MapTemplates::Sand()
{
    return Engine::Template("Sand", [](GameObject& root) {
        // The small lift and the next queue step put the patch over the ground, where two planes
        // at one height would compete for the same depth.
        ModelPieces::Piece(root, "Patch", std::make_shared<const Mesh>(TiledPlane(1, 1)),
              ModelPieces::Flat("Sand", Color(0.93f, 0.84f, 0.60f), Engine::Material::kBackgroundQueue + 1), Vector3(0, 0.01f, 0),
              Vector3(8, 1, 8));
    });
}

Engine::Template MapTemplates::Barrel()
{
    return Engine::Template("Barrel", [](GameObject& root) {
        // The box's faces lie at 0.85 of the collision radius, inside the circle, while its
        // corners reach about 1.2 radii. The hoop is 5 percent wider so that it stands out from
        // the body.
        const float d = kBarrelRadius * 2.0f * 0.85f;
        ModelPieces::Piece(root, "Body", ModelPieces::UnitBox(), ModelPieces::Flat("Barrel", Color(0.62f, 0.18f, 0.12f)), Vector3(0, 1.0f, 0), Vector3(d, 2.0f, d));
        ModelPieces::Piece(root, "Hoop", ModelPieces::UnitBox(), ModelPieces::Flat("BarrelHoop", Color(0.25f, 0.25f, 0.28f)), Vector3(0, 1.4f, 0),
              Vector3(d * 1.05f, 0.15f, d * 1.05f));
        AddSolid(root, kBarrelRadius);
        root.AddComponent<HalvornTools::DebugTools::BudgetedObject>("Barrel");
        root.AddComponent<HalvornTools::DebugTools::DisablableObject>("Barrel");
    });
}

Engine::Template MapTemplates::Cactus(int kind)
{
    // Clamping keeps the index into kCactusRadius valid for an out-of-range kind. Names count from
    // 1, so kind 0 is "Cactus1". The function captures k by value because it can run after this
    // method has returned.
    const int k = std::clamp(kind, 0, 2);
    return Engine::Template("Cactus" + std::to_string(k + 1), [k](GameObject& root) {
        const float r = kCactusRadius[k];
        // Kinds 0, 1 and 2 stand 2.5, 3.5 and 4.5 high, each a lighter green than the one before.
        const float height = 2.5f + static_cast<float>(k);
        auto green = ModelPieces::Flat("Cactus", Color(0.20f, 0.55f + 0.08f * static_cast<float>(k), 0.25f));
        ModelPieces::Piece(root, "Trunk", ModelPieces::UnitBox(), green, Vector3(0, height / 2.0f, 0), Vector3(r, height, r));
        // Arms: one for the small kind, two for the others.
        ModelPieces::Piece(root, "ArmLeft", ModelPieces::UnitBox(), green, Vector3(-r * 0.8f, height * 0.6f, 0), Vector3(r * 0.6f, height * 0.3f, r * 0.5f));
        if (k > 0)
            ModelPieces::Piece(root, "ArmRight", ModelPieces::UnitBox(), green, Vector3(r * 0.8f, height * 0.45f, 0),
                  Vector3(r * 0.6f, height * 0.25f, r * 0.5f));
        // The circle's radius is twice the trunk's half width; the arms reach 1.1 r, just beyond
        // it.
        AddSolid(root, r);
        root.AddComponent<HalvornTools::DebugTools::BudgetedObject>("Cactus");
        root.AddComponent<HalvornTools::DebugTools::DisablableObject>("Cactus");
    });
}

// The box sits on the root itself, so the scale set by AddObstacles acts on it directly. That
// method also registers the wall's circles.
Engine::Template MapTemplates::Obstacle()
{
    return Engine::Template("Obstacle", [](GameObject& root) {
        auto* renderer = root.AddComponent<Engine::MeshRenderer>();
        renderer->mesh = ModelPieces::UnitBox();
        renderer->material = ModelPieces::Flat("Wall", Color(0.45f, 0.42f, 0.40f));
    });
}

} // namespace Roadix
