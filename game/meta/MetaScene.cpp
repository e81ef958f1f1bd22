#include "game/meta/MetaScene.h"

#include "game/arena/Installers/ArenaScene.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/CarRoot.h"
#include "game/meta/MetaInstaller.h"
#include "game/meta/Screens/UIManager.h"
#include "game/meta/Skins/SkinCatalogue.h"
#include "game/meta/Skins/SkinManager.h"
#include "game/meta/Skins/SkinPreviewStage.h"
#include "platform/engine/GameObject.h"
#include "platform/reflect/Registry.h"

#include <memory>

namespace Roadix {

CarRoot* MetaScene::Create(ArenaScene& arena)
{
    CarRoot::RegisterTypes(Reflect::Registry::Global());

    // The scene's price table of tuning levels (the settings class has none of its own).
    if (arena.settings().generalSettings->tuningPrices.empty())
        arena.settings().generalSettings->tuningPrices = {100, 150, 250, 400, 600, 900, 1300, 1800, 2500, 3500};
    auto* skins = Engine::GameObject::Create("SkinManager")->AddComponent<SkinManager>();
    skins->skins = SkinCatalogue::Default();
    skins->colorRepository = UIGarageColorRepository::Default();
    SkinPreviewStage::Create(*skins);
    auto* analytics = Engine::GameObject::Create("CarsAnalytics")->AddComponent<CarsAnalytics>();
    // The screens answer the arena unless its own start hint already does.
    UIManager* screens = arena.startHint() ? nullptr : UIManager::Create(arena);
    arena.AddInstaller(std::make_unique<MetaInstaller>(arena.settings(), *skins, *analytics, screens));

    // The root reaches the facade and the skins from its first frame, so it wakes injected.
    Engine::GameObject* rootObject = Engine::GameObject::Create("CarRoot");
    rootObject->SetActive(false);
    auto* root = rootObject->AddComponent<CarRoot>();
    arena.WakeAfterInstall(rootObject);
    return root;
}

} // namespace Roadix
