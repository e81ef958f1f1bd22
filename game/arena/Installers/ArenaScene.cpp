#include "game/arena/Installers/ArenaScene.h"

#include "game/arena/Camera/PlayerCamera.h"
#include "game/arena/Installers/MainInstaller.h"
#include "game/arena/Settings/Settings.h"
#include "game/arena/Signals/GameSingalInstaller.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/Camera.h"

#include <memory>

namespace Roadix {

void CreateArenaScene()
{
    Settings* settings = Settings::CreateSceneObject();
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->tag = Engine::Camera::kMainCameraTag;
    cameraObject->AddComponent<Engine::Camera>();
    auto* camera = cameraObject->AddComponent<PlayerCamera>();
    // Inactive until its installers are added: the context installs on Awake.
    Engine::GameObject* contextObject = Engine::GameObject::Create("SceneContext");
    contextObject->SetActive(false);
    auto* context = contextObject->AddComponent<Di::SceneContext>();
    context->AddInstaller(std::make_unique<MainInstaller>(*settings, *camera));
    context->AddInstaller(std::make_unique<GameSingalInstaller>());
    context->Install();
    contextObject->SetActive(true);
}

} // namespace Roadix
