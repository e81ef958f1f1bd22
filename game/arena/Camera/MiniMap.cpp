#include "game/arena/Camera/MiniMap.h"

#include "game/arena/Car/ICar.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace Roadix {

namespace {

MinimapDeadCarMarker* FromTemplate(Di::Container* container)
{
    Engine::GameObject* group = Engine::GameObject::Find(MiniMap::kMarkersGroup);
    if (!group) group = Engine::GameObject::Create(MiniMap::kMarkersGroup);
    static const Engine::Template source = MinimapDeadCarMarker::Template();
    Engine::GameObject* mark =
        container ? container->InstantiateTemplate(source, group->transform()) : source.Instantiate(group->transform());
    return mark ? mark->GetComponent<MinimapDeadCarMarker>() : nullptr;
}

} // namespace

MiniMap::MiniMap() : deadCarMarkerFactory([] { return FromTemplate(nullptr); }) {}

void MiniMap::Inject(Di::Container& container)
{
    deadCarMarkerFactory = [&container] { return FromTemplate(&container); };
}

void MiniMap::Show() { gameObject()->SetActive(true); }

void MiniMap::Hide() { gameObject()->SetActive(false); }

MinimapDeadCarMarker* MiniMap::CreateDeadCarMarker(ICar* car)
{
    if (!car || !deadCarMarkerFactory) return nullptr;
    MinimapDeadCarMarker* mark = deadCarMarkerFactory();
    if (!mark) return nullptr;
    Engine::Transform* t = mark->transform();
    const Engine::Vector3 head = car->GetPosition();
    t->SetPosition(Engine::Vector3(head.x, t->position().y, head.z));
    return mark;
}

} // namespace Roadix
