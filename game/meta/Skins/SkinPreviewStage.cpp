#include "game/meta/Skins/SkinPreviewStage.h"

#include "game/meta/Skins/SkinManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/sdl/Window.h"

namespace Roadix {

namespace {

// Far under the arena's ground, out of sight of the arena's cameras.
const Engine::Vector3 kStagePosition(0, -400, 0);

// The stage's camera while it lives; the texture belongs to it.
Engine::Ref<Engine::Camera>& StageCamera()
{
    static Engine::Ref<Engine::Camera> camera;
    return camera;
}

} // namespace

std::shared_ptr<Engine::Texture> SkinPreviewStage::texture()
{
    Engine::Camera* camera = StageCamera().Get();
    return camera ? camera->targetTexture : nullptr;
}

void SkinPreviewStage::MoveToPreviewLayer(Engine::GameObject& preview)
{
    preview.VisitHierarchy(true, [](Engine::GameObject& object) { object.layer = kPreviewLayer; });
}

Engine::Camera* SkinPreviewStage::Create(SkinManager& skins)
{
    skins.transform()->SetPosition(kStagePosition);
    Engine::GameObject* object = Engine::GameObject::Create("SkinPreviewCamera");
    // A three-quarter view from the front left of a car standing at the stage's centre.
    object->transform()->SetPosition(kStagePosition + Engine::Vector3(2.4f, 1.9f, -2.7f));
    object->transform()->SetRotation(Engine::Quaternion::Euler(24, -41, 0));
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->fieldOfView = 40;
    camera->cullingMask = 1u << kPreviewLayer;
    camera->clearColor = Engine::Color(0.12f, 0.14f, 0.2f, 1.0f);
    camera->depth = -5;
    if (Engine::Window* window = Engine::Window::Current()) {
        camera->targetTexture = Engine::Texture::CreateRenderTarget(*window, kWidth, kHeight);
    }
    camera->SetEnabled(false);
    StageCamera() = Engine::Ref<Engine::Camera>(camera);
    skins.skinPreviewCamera = Engine::Ref<Engine::Behaviour>(camera);
    skins.onPreviewCreated = [](Engine::GameObject& preview) { MoveToPreviewLayer(preview); };
    return camera;
}

} // namespace Roadix
