/*
 * Describes a flat red cross and removes it when its time is up. Template builds the object, Start
 * stamps the time and arms the countdown, and Update waits for that before comparing times.
 */
#include "game/arena/Camera/MinimapDeadCarMarker.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/Mesh.h"
#include "platform/engine/sdl/MeshRenderer.h"

#include <memory>

namespace Roadix {

void MinimapDeadCarMarker::Start()
{
    createdTime = Engine::Time::time();
    isAlive = true;
}

void MinimapDeadCarMarker::Update()
{
    // Until Start has run, createdTime is still 0 and would make a new mark look expired late in a
    // game; isAlive prevents that.
    if (isAlive && Engine::Time::time() - createdTime > lifeTime) Engine::Object::Destroy(gameObject());
}

Engine::Template MinimapDeadCarMarker::Template()
{
    return Engine::Template(kTemplateName, [](Engine::GameObject& root) {
        root.transform()->SetLocalPosition(Engine::Vector3(0, 2.0f, 0));
        // The quad is shared by the marks, while each mark gets its own material for its two bars.
        static const auto bar = std::make_shared<const Engine::Mesh>(Engine::Mesh::Quad());
        auto material = std::make_shared<Engine::Material>();
        material->name = "DeadCar";
        material->color = Engine::Color::red;
        material->renderQueue = Engine::Material::kTransparentQueue;
        for (float yaw : {45.0f, -45.0f}) {
            Engine::GameObject* piece = Engine::GameObject::Create("Bar", root.transform());
            piece->layer = kLayer;
            // The pitch lays the quad flat, and yaws of 45 and -45 make the two 8 by 2 bars cross
            // at right angles.
            piece->transform()->SetLocalRotation(Engine::Quaternion::Euler(90, yaw, 0));
            piece->transform()->SetLocalScale(Engine::Vector3(8, 2, 1));
            auto* renderer = piece->AddComponent<Engine::MeshRenderer>();
            renderer->mesh = bar;
            renderer->material = material;
        }
        root.AddComponent<MinimapDeadCarMarker>();
    });
}

} // namespace Roadix
