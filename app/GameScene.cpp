#include "GameScene.h"

#include "platform/engine/SceneManager.h"

namespace Roadix {

void RegisterGameScene()
{
    // The arena, the meta game and their screens are added to this scene as they are built.
    Engine::SceneManager::Register(kGameSceneName, [] {});
}

} // namespace Roadix
