#include "GameScene.h"

#include "HalvornTools/debug/DebugPanel.h"
#include "HalvornTools/services/PushNotifications/PushNotificationsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"

namespace Roadix {

void RegisterGameScene()
{
    // The arena, the meta game and their screens are added to this scene as they are built.
    Engine::SceneManager::Register(kGameSceneName, [] {
        // Local notifications: shows what fell due while the game was closed, reschedules on
        // going to the background; kept across scene loads.
        if (!HalvornTools::PushNotifications::PushNotificationsManager::instance())
            Engine::GameObject::Create("PushNotifications")
                ->AddComponent<HalvornTools::PushNotifications::PushNotificationsManager>();
        // Testers open it with three clicks in the top-left corner.
        HalvornTools::DebugTools::DebugPanel::CreateInScene();
    });
}

} // namespace Roadix
