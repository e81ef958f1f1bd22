/*
 * Builds one scene object that carries the eight settings components and a holder, then points the
 * holder's references at those components and returns it.
 */
#include "game/arena/Settings/Settings.h"

#include "platform/engine/GameObject.h"

namespace Roadix {

Settings* Settings::CreateSceneObject(const std::string& name, Engine::Transform* parent)
{
    Engine::GameObject* object = Engine::GameObject::Create(name, parent);
    // The parts first, so the holder wakes with its references set.
    GeneralSettings* general = object->AddComponent<GeneralSettings>();
    MapSettings* map = object->AddComponent<MapSettings>();
    BonusSettings* bonus = object->AddComponent<BonusSettings>();
    PlayerSettings* player = object->AddComponent<PlayerSettings>();
    AISettings* ai = object->AddComponent<AISettings>();
    CarSettings* car = object->AddComponent<CarSettings>();
    DebugSettings* debug = object->AddComponent<DebugSettings>();
    OptimizationSettings* optimization = object->AddComponent<OptimizationSettings>();
    Settings* settings = object->AddComponent<Settings>();
    // Each reference gets the component added above on this same object. A new settings type needs
    // three things: a Ref member in the holder, an AddComponent call and an assignment here,
    // without which its reference stays unset.
    settings->generalSettings = general;
    settings->mapSettings = map;
    settings->bonusSettings = bonus;
    settings->playerSettings = player;
    settings->aiSettings = ai;
    settings->carSettings = car;
    settings->debugSettings = debug;
    settings->optimizationSettings = optimization;
    return settings;
}

} // namespace Roadix
