#include "game/arena/Drawing/CarBodyArt.h"

#include "game/arena/Drawing/CarBodyShader.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/sdl/Window.h"

#include <cmath>

namespace Roadix {

using Engine::Color;
using Engine::Vector2;
using Engine::Vector3;

namespace {

int Add(Engine::Mesh& mesh, Vector3 p, Color c)
{
    mesh.vertices.push_back(p);
    mesh.uv.push_back(Vector2(p.x + 0.5f, std::clamp(p.z, 0.0f, 1.0f)));
    mesh.colors.push_back(c);
    return static_cast<int>(mesh.vertices.size()) - 1;
}

void Triangle(Engine::Mesh& mesh, int a, int b, int c)
{
    mesh.triangles.insert(mesh.triangles.end(), {a, b, c});
}

// A flat strip of the given half width at height y, its edges shaded by edge, its middle line
// by mid. Caps are half fans beyond each end around the middle vertex, all at one height, so
// a cap the shader folds onto its end line lies flat and is dropped.
Engine::Mesh MakeStrip(float half, float y, Color edge, Color mid)
{
    Engine::Mesh mesh;
    const int bl = Add(mesh, Vector3(-half, y, 0), edge);
    const int bm = Add(mesh, Vector3(0, y, 0), mid);
    const int br = Add(mesh, Vector3(half, y, 0), edge);
    const int fl = Add(mesh, Vector3(-half, y, 1), edge);
    const int fm = Add(mesh, Vector3(0, y, 1), mid);
    const int fr = Add(mesh, Vector3(half, y, 1), edge);
    Triangle(mesh, bl, fl, fm);
    Triangle(mesh, bl, fm, bm);
    Triangle(mesh, bm, fm, fr);
    Triangle(mesh, bm, fr, br);
    for (int end = 0; end < 2; ++end) {
        const float side = end == 0 ? -1.0f : 1.0f;
        const int centre = end == 0 ? bm : fm;
        int previous = end == 0 ? br : fr;
        for (int k = 1; k <= CarBodyArt::kCapSegments; ++k) {
            const float a = Engine::Mathf::PI * static_cast<float>(k) / CarBodyArt::kCapSegments;
            const Vector3 rim(half * std::cos(a), y, static_cast<float>(end) + side * half * std::sin(a));
            const int next = k == CarBodyArt::kCapSegments ? (end == 0 ? bl : fl) : Add(mesh, rim, edge);
            Triangle(mesh, centre, previous, next);
            previous = next;
        }
    }
    return mesh;
}

std::shared_ptr<Engine::Material> ShaderMaterial(const char* name, Color color)
{
    auto material = std::make_shared<Engine::Material>();
    material->name = name;
    material->color = color;
    material->shader = CarBodyShader::Shared();
    return material;
}

} // namespace

Engine::Mesh CarBodyArt::Strip()
{
    return MakeStrip(0.5f, 0.25f, Color(0.72f, 0.72f, 0.72f, 1), Color::white);
}

Engine::Mesh CarBodyArt::Trim()
{
    return MakeStrip(0.08f, 0.4f, Color::white, Color::white);
}

const std::vector<std::shared_ptr<const Engine::Mesh>>& CarBodyArt::Body()
{
    static const std::vector<std::shared_ptr<const Engine::Mesh>> body = {
        std::make_shared<const Engine::Mesh>(Strip()), std::make_shared<const Engine::Mesh>(Trim())};
    return body;
}

std::shared_ptr<const Engine::Material> CarBodyArt::BodyMaterial()
{
    static const std::shared_ptr<const Engine::Material> material = ShaderMaterial("CarBody", Color::white);
    return material;
}

std::shared_ptr<const Engine::Material> CarBodyArt::ColoredMaterial()
{
    static const std::shared_ptr<const Engine::Material> material = ShaderMaterial("CarBodyColored", Color::white);
    return material;
}

Engine::Image CarBodyArt::PaintImage(int variant)
{
    Engine::Image image(kTextureSize, kTextureSize);
    for (int y = 0; y < kTextureSize; ++y) {
        // v runs bottom to top; rows are stored top first.
        const float v = (static_cast<float>(kTextureSize - 1 - y) + 0.5f) / kTextureSize;
        for (int x = 0; x < kTextureSize; ++x) {
            const float u = (static_cast<float>(x) + 0.5f) / kTextureSize;
            float shade = 0.92f;
            if (v < 0.06f) shade = 0.7f; // the seam between two strips
            if (variant > 0) {
                // Chevrons pointing along the body, one per strip, their spacing by variant.
                const float stripe = std::fmod(v * static_cast<float>(variant) + std::abs(u - 0.5f), 1.0f);
                if (stripe < 0.3f) shade = 0.55f;
            }
            std::uint8_t* p = image.At(x, y);
            const auto g = static_cast<std::uint8_t>(std::lround(shade * 255));
            p[0] = p[1] = p[2] = g;
            p[3] = 255;
        }
    }
    return image;
}

const std::vector<std::shared_ptr<const Engine::Texture>>& CarBodyArt::Textures(int count)
{
    static std::vector<std::shared_ptr<const Engine::Texture>> made;
    static const std::vector<std::shared_ptr<const Engine::Texture>> none;
    Engine::Window* window = Engine::Window::Current();
    if (!window) return none;
    // Textures of a closed window read as empty; the current one's renderer owns live ones.
    if (!made.empty() && (!made.front()->IsValid() || made.front()->owner() != window->sdl())) made.clear();
    while (static_cast<int>(made.size()) < count) {
        std::shared_ptr<const Engine::Texture> texture =
            Engine::Texture::FromImage(*window, PaintImage(static_cast<int>(made.size())));
        if (!texture) break;
        made.push_back(std::move(texture));
    }
    return made;
}

} // namespace Roadix
