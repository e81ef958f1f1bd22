/*
 * Gives a car's tail and head model their own coloured material copies and hands those copies
 * back, so a later change to a returned material shows on that car's piece alone.
 */
#include "game/arena/Car/CarColoring.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/MeshRenderer.h"

namespace Roadix {

namespace {

std::shared_ptr<Engine::Material> PaintFirst(Engine::GameObject* piece, Engine::Color color)
{
    if (!piece) return nullptr;
    auto* renderer = piece->GetComponentInChildren<Engine::MeshRenderer>(true);
    if (!renderer || !renderer->material) return nullptr;
    // The renderer's old material may be shared with other objects, so it is copied before the
    // colour is written.
    auto copy = std::make_shared<Engine::Material>(*renderer->material);
    copy->color = color;
    renderer->material = copy;
    return copy;
}

} // namespace

std::vector<std::shared_ptr<Engine::Material>> CarColoring::Paint(Engine::GameObject* headModel,
                                                                   Engine::GameObject* tail, Engine::Color color)
{
    std::vector<std::shared_ptr<Engine::Material>> painted;
    // A piece without a renderer or material is left out, so the result holds zero to two entries.
    if (auto m = PaintFirst(tail, color)) painted.push_back(std::move(m));
    if (auto m = PaintFirst(headModel, color)) painted.push_back(std::move(m));
    return painted;
}

} // namespace Roadix
