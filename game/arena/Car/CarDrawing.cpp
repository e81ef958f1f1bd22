/*
 * Draws one car per frame: a visibility test against the path points, then the glow, then the body
 * as instanced strips whose shape reaches the shader through one property block. The block is
 * refilled for each draw call, and a path of more than MAX_LENGTH points is split over several
 * calls. Debug outlines come last and do not depend on the visibility test.
 */
#include "game/arena/Camera/PlayerCamera.h"
#include "game/arena/Car/Car.h"
#include "game/arena/Debug/DebugUtils.h"
#include "game/arena/Drawing/CarBodyArt.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/sdl/Window.h"

#include <algorithm>
#include <array>

namespace Roadix {

namespace {
using Engine::Vector3;
using Engine::Vector4;

Vector3 Xyz(const Vector4& p) { return {p.x, p.y, p.z}; }
} // namespace

std::span<const Engine::Matrix4x4> Car::matrices()
{
    // One list serves all cars and never changes after it is built, so the returned span stays
    // valid.
    static const std::vector<Engine::Matrix4x4> identities(MAX_LENGTH, Engine::Matrix4x4::identity);
    return identities;
}

void Car::UpdateDrawing()
{
    if (!isSpawned) return;
    // Reset first, because with drawAllCars set nothing else would clear a false left from an
    // earlier frame.
    canDraw = true;
    const OptimizationSettings* optimization = settings ? settings->optimizationSettings.Get() : nullptr;
    if (!optimization || !optimization->drawAllCars) CalcNeedToDraw();
    if (canDraw) {
        // Runs only for a visible car, so the acceleration glow stands still while the car is off
        // screen.
        Highlight();
        DrawBody();
    }
    DrawDebug();
}

void Car::CalcNeedToDraw()
{
    const ICarFollowCamera* camera = playerCamera;
    if (!camera) camera = PlayerCamera::instance().Get();
    if (!camera || points.empty()) {
        canDraw = true; // nothing to cull against
        return;
    }
    auto visible = [&](std::size_t i) { return camera->PointInFrustum(Xyz(points[i])); };
    if (visible(0)) {
        canDraw = true;
        return;
    }
    // Every third point between the ends: cheap, and a body crossing the screen between two
    // tested points is rare enough.
    for (std::size_t i = 2; i + 2 < points.size(); i += 3)
        if (visible(i)) {
            canDraw = true;
            return;
        }
    // The head decides when no other tested point was visible. With 10 points the tests are 0, 2,
    // 5 and 9.
    canDraw = visible(points.size() - 1);
}

float Car::HighlightValue() const
{
    const CarSettings& s = carSettings();
    if (IsImmortal()) {
        // The phase comes from the global clock, so the blink needs no state in the car. At a
        // speed of 2 it rises for half a second and falls for half a second.
        const float blink = Engine::Mathf::PingPong(Engine::Time::time() * s.immortalHighligthBlinkSpeed, 1.0f);
        return Engine::Mathf::SmoothStep(0.0f, s.immortalHighligthValue, blink);
    }
    return highlightValue;
}

void Car::Highlight()
{
    const CarSettings& s = carSettings();
    // The glow of a car that is not the player's changes at a fifth of the rate.
    const float a = Engine::Time::deltaTime() * (isMe_ ? s.highlightAcc : s.highlightAcc / 5.0f);
    if (AccelerateEnable()) {
        if (highlightValue < s.HighlightValue) {
            highlightValue += a;
        } else {
            const float now = Engine::Time::time();
            // Zero means the blink has not begun. Measuring from this moment starts PingPong at 0,
            // so the glow goes on from HighlightValue without a jump.
            if (highlightTime == 0) highlightTime = now;
            // highlightBlinkSpeed is the length PingPong climbs to, so it sets both duration and
            // height: with 0.5 and a highlightBlinkValue of 0.4, the glow gains 0.2 over half a
            // second and loses it over the next.
            highlightValue =
                s.HighlightValue + Engine::Mathf::PingPong(now - highlightTime, s.highlightBlinkSpeed) * s.highlightBlinkValue;
        }
    } else {
        highlightTime = 0;
        // Fades half as fast again as it rises, and stops at zero.
        if (highlightValue > 0) highlightValue = std::max(0.0f, highlightValue - 1.5f * a);
    }
    const float shown = HighlightValue();
    for (const auto& material : highlightMaterials)
        if (material) material->properties.SetFloat("_Highlighting", shown);
}

void Car::DrawBody()
{
    const std::size_t n = points.size();
    if (n < 2 || !Head() || !Tail()) return;
    const float y = Offset();
    auto ground = [y](Vector3 p) { return Vector4(p.x, y, p.z, 0); };
    // One unit beyond each piece: the body's ends turn with the pieces.
    const Vector4 back = ground(Tail()->position() - Tail()->forward());
    const Vector4 front = ground(Head()->position() + Head()->forward());

    if (n <= static_cast<std::size_t>(MAX_LENGTH)) {
        FillMaterialPropertyBlockPoints(back, true, front, true);
        FillFillMaterialPropertyBlockCoords(points, static_cast<int>(n));
        DrawCarMeshInstanced(static_cast<int>(n));
        return;
    }
    // Batches of 500 points, each sharing its first point with the one before, so no strip
    // is lost at a seam.
    constexpr std::size_t step = MAX_LENGTH - 1;
    // Rounds up (n - 1) / 499, the sections over the sections per batch. 501 points give 2
    // batches: points 0 to 499, then 499 and 500. The last batch therefore has at least two
    // points.
    const std::size_t batches = (n - 1 + step - 1) / step;
    const std::span<const Vector4> all(points);
    for (std::size_t k = 0; k < batches; ++k) {
        const std::size_t start = step * k;
        const std::size_t count = std::min(n - start, static_cast<std::size_t>(MAX_LENGTH));
        const bool first = k == 0;
        const bool last = k + 1 == batches;
        // At a seam the end point is the path's neighbour just outside the batch, passed as not
        // closed; only the real tail and head ends are closed. A batch that is not the last has at
        // least one point after it, so start + count stays in range.
        FillMaterialPropertyBlockPoints(first ? back : points[start - 1], first, last ? front : points[start + count],
                                        last);
        FillFillMaterialPropertyBlockCoords(all.subspan(start, count), static_cast<int>(count));
        DrawCarMeshInstanced(static_cast<int>(count));
    }
}

void Car::FillMaterialPropertyBlockPoints(Vector4 backPoint, bool backIsClosed, Vector4 frontPoint, bool frontIsClose)
{
    Engine::MaterialPropertyBlock& block = materialPropertyBlock;
    // Clearing also drops the coordinates, so this must run before they are filled in for each
    // draw.
    block.Clear();
    if (carSkin.newVersion) {
        const bool own = !carSkin.skinTextures.empty();
        const auto& textures = own ? carSkin.skinTextures : CarBodyArt::Textures(std::max(1, carSkin.skinTexturesCount));
        // For the built-in textures the count is limited both by what the skin asks for and by
        // what the list holds, so the index below stays inside it.
        const int available = own ? static_cast<int>(textures.size())
                                  : std::min(std::max(1, carSkin.skinTexturesCount), static_cast<int>(textures.size()));
        if (activeSkinTexture >= 0 && activeSkinTexture < available) {
            block.SetTexture("_MainTex", textures[static_cast<std::size_t>(activeSkinTexture)]);
        } else if (available > 0 && !textureWarned_) {
            // Warns once per car, as this code runs for every draw.
            textureWarned_ = true;
            Engine::Debug::LogWarning("Car: the skin has no texture " + std::to_string(activeSkinTexture) + " of " +
                                      std::to_string(available) + "; the body is drawn untextured");
        }
    }
    block.SetColor("_Color", color);
    block.SetFloat("_Scale", scale);
    block.SetFloat("_Highlighting", HighlightValue());
    block.SetVector("_BackPoint", backPoint);
    block.SetFloat("_BackIsClose", backIsClosed ? 1.0f : 0.0f);
    block.SetVector("_FrontPoint", frontPoint);
    block.SetFloat("_FrontIsClose", frontIsClose ? 1.0f : 0.0f);
}

void Car::FillFillMaterialPropertyBlockCoords(const std::vector<Vector4>& coords, int coordsCount)
{
    FillFillMaterialPropertyBlockCoords(std::span<const Vector4>(coords), coordsCount);
}

void Car::FillFillMaterialPropertyBlockCoords(std::span<const Vector4> coords, int coordsCount)
{
    Engine::MaterialPropertyBlock& block = materialPropertyBlock;
    block.SetVectorArray("_Coords", coords);
    block.SetFloat("_CoordsCount", static_cast<float>(coordsCount));
    // Clamped to the span, so a count that is too large or negative cannot index outside it. The
    // offset is the length of the batch's foremost section, or 0 with fewer than two points.
    const auto used = static_cast<std::size_t>(std::clamp(coordsCount, 0, static_cast<int>(coords.size())));
    block.SetFloat("_MoveOffset", used >= 2 ? Vector4::Distance(coords[used - 1], coords[used - 2]) : 0.0f);
}

void Car::DrawCarMeshInstanced(int coordsCount)
{
    // One instance per section between two points: 500 points make 499 instances. The limit also
    // keeps the count within the matrix list.
    const int instances = std::min(coordsCount, MAX_LENGTH) - 1;
    if (instances < 1 || carBody.empty() || !carBody[0]) return;
    Engine::Window* window = Engine::Window::Current();
    if (!window) return;
    Engine::Renderer& renderer = window->renderer();
    const std::span<const Engine::Matrix4x4> placed = matrices().first(static_cast<std::size_t>(instances));
    const int layer = gameObject()->layer;
    auto draw = [&](std::size_t subMesh, const std::shared_ptr<const Engine::Material>& material) {
        if (subMesh >= carBody.size() || !carBody[subMesh] || !material) return;
        renderer.DrawMeshInstanced(*carBody[subMesh], *material, placed, materialPropertyBlock, layer, true);
    };
    if (carSkin.newVersion) {
        draw(0, carSkin.materialBody ? carSkin.materialBody : CarBodyArt::BodyMaterial());
    } else {
        // The other kind of skin takes its coloured material on the first sub-mesh, and the body
        // material on the second only when it declares two or more materials. A sub-mesh that does
        // not exist is skipped.
        draw(0, carSkin.materialBodyCoolored ? carSkin.materialBodyCoolored : CarBodyArt::ColoredMaterial());
        if (carSkin.materialCount >= 2) draw(1, carSkin.materialBody ? carSkin.materialBody : CarBodyArt::BodyMaterial());
    }
}

void Car::DrawDebug()
{
    const DebugSettings* debug = settings ? settings->debugSettings.Get() : nullptr;
    if (!debug) return;
    if (debug->showPathLine)
        for (std::size_t i = 1; i < points.size(); ++i) DebugUtils::DrawLine(Xyz(points[i - 1]), Xyz(points[i]), Engine::Color::red);
    if (debug->showPartsLinkPoint)
        for (const Vector4& p : points) DebugUtils::DrawCircle(Xyz(p), 0.3f, Engine::Color::green);
}

} // namespace Roadix
