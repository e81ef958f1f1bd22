#include "HalvornTools/ECSGame/EntityView.h"

#include "platform/engine/GameObject.h"

namespace HalvornTools::ECSGame {

void EntityView::Awake()
{
    views.clear();
    lateViews.clear();
    for (Engine::Component* component : gameObject()->GetComponents<Engine::Component>()) {
        if (auto* view = dynamic_cast<IEntityView*>(component)) views.push_back(view);
        if (auto* late = dynamic_cast<IEntityLateUpdateView*>(component)) lateViews.push_back(late);
    }
}

void EntityView::UpdateView(Ecs::Entity entity)
{
    e = entity;
    for (IEntityView* view : views) view->UpdateView(entity);
}

void EntityView::LateUpdateView(Ecs::Entity entity)
{
    for (IEntityLateUpdateView* view : lateViews) view->LateUpdateView(entity);
}

} // namespace HalvornTools::ECSGame
