#include "game/meta/MetaScene.h"

#include "game/arena/Settings/Settings.h"
#include "game/meta/Analytics/CarsAnalytics.h"
#include "game/meta/CarRoot.h"
#include "game/meta/MetaInstaller.h"
#include "game/meta/Skins/SkinCatalogue.h"
#include "game/meta/Skins/SkinManager.h"
#include "platform/di/Container.h"
#include "platform/di/SceneContext.h"
#include "platform/engine/GameObject.h"
#include "platform/reflect/Registry.h"

#include <memory>

namespace Roadix {

CarRoot* MetaScene::Create()
{
    CarRoot::RegisterTypes(Reflect::Registry::Global());
    Settings* settings = Settings::instance().Get();
    if (settings == nullptr) settings = Settings::CreateSceneObject();

    auto* skins = Engine::GameObject::Create("SkinManager")->AddComponent<SkinManager>();
    skins->skins = SkinCatalogue::Default();
    skins->colorRepository = UIGarageColorRepository::Default();
    auto* analytics = Engine::GameObject::Create("CarsAnalytics")->AddComponent<CarsAnalytics>();

    Engine::GameObject* contextObject = Engine::GameObject::Create("MetaContext");
    contextObject->SetActive(false);
    auto* context = contextObject->AddComponent<Di::SceneContext>();
    context->AddInstaller(std::make_unique<MetaInstaller>(*settings, *skins, *analytics));
    contextObject->SetActive(true);
    Di::Container& container = context->container();
    container.Inject(*skins);
    container.Inject(*analytics);

    // The root reaches the facade and the skins from its first frame, so it wakes injected.
    Engine::GameObject* rootObject = Engine::GameObject::Create("CarRoot");
    rootObject->SetActive(false);
    auto* root = rootObject->AddComponent<CarRoot>();
    container.Inject(*root);
    rootObject->SetActive(true);
    return root;
}

} // namespace Roadix
