#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "HalvornTools/ECSGame/Id.h"
#include "platform/ecs/Entity.h"

#include <cstdint>

namespace HalvornTools::ECSGame {

// Hands out increasing persistent ids from a counter saved with the world, and finds or
// removes the entity that carries one.
class IdsController : public Controller {
public:
    IdsController() { instance_ = this; }
    ~IdsController() override
    {
        if (instance_ == this) instance_ = nullptr;
    }

    // The controller made last; nullptr once its world is gone.
    static IdsController* instance() { return instance_; }

    // The next id, 1 in a new world; not attached to any entity.
    Id CreateId();
    // The last entity in world order whose id equals id; null for -1 or when none carries it.
    Ecs::Entity GetEntity(std::int64_t id);
    void RemoveEntity(std::int64_t id);

    // The entity carrying the counter, or null before the first id.
    Ecs::Entity e;

private:
    static inline IdsController* instance_ = nullptr;
};

// An entity's id: -1 for the null entity or one without an Id.
class IdsUtils {
public:
    static std::int64_t GetId(Ecs::Entity e);
};

} // namespace HalvornTools::ECSGame
