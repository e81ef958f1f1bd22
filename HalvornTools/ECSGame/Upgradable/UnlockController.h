#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "platform/ecs/Entity.h"

namespace HalvornTools::ECSGame::Upgradable {

// Rules of opening a locked entity for money; a game derives the price and its condition.
class UnlockController : public Controller {
public:
    virtual bool GetAvailablePrivate(Ecs::Entity e) = 0;
    // Negative: free.
    virtual double GetPrice([[maybe_unused]] Ecs::Entity e) { return -1; }
    virtual void Pay(double price, Ecs::Entity e);
    // Pays and removes the lock; false when not available.
    virtual bool Unlock(Ecs::Entity e);

    bool GetAvailable(Ecs::Entity e);
    bool HasPrice(Ecs::Entity e) { return GetPrice(e) >= 0; }
    static bool HasPrice(double price) { return price >= 0; }
};

} // namespace HalvornTools::ECSGame::Upgradable
