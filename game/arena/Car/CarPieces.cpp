/*
 * Builds the head and tail of a car from plain boxes by way of template builders. Each builder
 * returns a function that fills a root object: the head gets a CarFront component that refers to
 * its model and its minimap disc, the tail gets one box. RegisterDefaults files both under the
 * default names with the default proportions.
 */
#include "game/arena/Car/CarPieces.h"

#include "game/arena/Car/CarFront.h"
#include "game/arena/Drawing/ModelPieces.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/Mesh.h"
#include "platform/engine/sdl/MeshRenderer.h"

#include <memory>

namespace Roadix {

using Engine::Vector3;

Engine::Template::Builder CarPieces::FrontBuilder(const Shape& shape)
{
    // The shape is captured by value, since the builder can run after the caller's Shape is gone,
    // as with the local one in RegisterDefaults.
    return [shape](Engine::GameObject& root) {
        auto* front = root.AddComponent<CarFront>();
        // The model's first renderer takes the car's colour; the cabin keeps its glass tint.
        Engine::GameObject* model = ModelPieces::Box(root, "Model", ModelPieces::Flat("CarBody", Engine::Color::white),
                                                     Vector3(0, shape.body.y * 0.5f, 0), shape.body);
        // The cabin is a child of the model, so its place and size are fractions of the body,
        // whose sides must not be zero. By default its centre is at 0.5 + 0.8 / 1.1 * 0.5 = 0.864,
        // or 0.95 after the body's scale of 1.1, which puts its underside at 0.55, the body's top.
        ModelPieces::Box(*model, "Cabin", ModelPieces::Flat("CarGlass", Engine::Color(0.15f, 0.18f, 0.22f, 1)),
            Vector3(0, 0.5f + shape.cabin.y / shape.body.y * 0.5f, -0.1f),
            Vector3(shape.cabin.x / shape.body.x, shape.cabin.y / shape.body.y, shape.cabin.z / shape.body.z));
        front->model = Engine::Ref<Engine::GameObject>(model);

        auto* marker = Engine::GameObject::Create("MinimapMarker", root.transform());
        marker->layer = kMinimapLayer;
        marker->transform()->SetLocalPosition(Vector3(0, 5, 0));
        marker->transform()->SetLocalRotation(Engine::Quaternion::Euler(90, 0, 0));
        marker->transform()->SetLocalScale(Vector3(6, 6, 6));
        auto* renderer = marker->AddComponent<Engine::MeshRenderer>();
        // Made when the first head is built, then shared by the markers of all later ones.
        static const auto disc = std::make_shared<const Engine::Mesh>(Engine::Mesh::Disc(0.5f, 12));
        renderer->mesh = disc;
        renderer->material = ModelPieces::Flat("CarMinimapMark", Engine::Color(1.0f, 0.3f, 0.25f, 1));
        front->minimapMarker = Engine::Ref<Engine::GameObject>(marker);
    };
}

Engine::Template::Builder CarPieces::BackBuilder(const Shape& shape)
{
    return [shape](Engine::GameObject& root) {
        ModelPieces::Box(root, "Model", ModelPieces::Flat("CarTail", Engine::Color::white), Vector3(0, shape.tail.y * 0.5f, 0), shape.tail);
    };
}

void CarPieces::RegisterDefaults()
{
    // Both names must be present to skip the work; if either is missing, both are registered.
    if (Engine::Templates::Find(kDefaultFront) && Engine::Templates::Find(kDefaultBack)) return;
    const Shape shape;
    Engine::Templates::Register(kDefaultFront, FrontBuilder(shape));
    Engine::Templates::Register(kDefaultBack, BackBuilder(shape));
}

} // namespace Roadix
