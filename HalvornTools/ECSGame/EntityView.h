#pragma once

#include "platform/ecs/Entity.h"
#include "platform/engine/Behaviour.h"

#include <vector>

namespace HalvornTools::ECSGame {

class IEntityView {
public:
    virtual ~IEntityView() = default;
    virtual void UpdateView(Ecs::Entity e) = 0;
};

class IEntityLateUpdateView {
public:
    virtual ~IEntityLateUpdateView() = default;
    virtual void LateUpdateView(Ecs::Entity e) = 0;
};

// Passes an entity on to the view components of its own object, found when it wakes (a clone
// finds its own).
class EntityView : public Engine::Behaviour {
public:
    std::vector<IEntityView*> views;
    std::vector<IEntityLateUpdateView*> lateViews;
    // The last entity passed to UpdateView.
    Ecs::Entity e;

    void Awake() override;
    void UpdateView(Ecs::Entity entity);
    void LateUpdateView(Ecs::Entity entity);
};

} // namespace HalvornTools::ECSGame
