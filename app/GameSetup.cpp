#include "GameSetup.h"

#include "GameScene.h"

#include "platform/engine/SceneManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/particles/ParticleSystem.h"
#include "platform/engine/sdl/SceneRendering.h"

namespace Roadix {

void SetUpGame(Engine::Runtime& runtime)
{
    Engine::SceneRendering::Install(runtime);
    Engine::ParticleSystem::InstallRendering(runtime);

    RegisterGameScene();
    Engine::SceneManager::LoadScene(kGameSceneName);

    // A desktop window otherwise spins as fast as it can; the game plays at 60 frames a second.
    Engine::Time::SetTargetFrameRate(60);
}

} // namespace Roadix
