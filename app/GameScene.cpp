#include "GameScene.h"

#include "HalvornTools/debug/DebugPanel.h"
#include "platform/engine/SceneManager.h"

namespace Roadix {

void RegisterGameScene()
{
    // The arena, the meta game and their screens are added to this scene as they are built.
    Engine::SceneManager::Register(kGameSceneName, [] {
        // Testers open it with three clicks in the top-left corner.
        HalvornTools::DebugTools::DebugPanel::CreateInScene();
    });
}

} // namespace Roadix
