#include "HalvornTools/ECSGame/Controller.h"

#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyController.h"
#include "HalvornTools/Time/GameTime.h"
#include "platform/ecs/World.h"

#include <algorithm>

namespace HalvornTools::ECSGame {

void Controller::Update()
{
    const float now = GameTime::time();
    // After a reset the root's clock restarts below this controller's last time: clamp, so
    // the first update of a new world also sees 0.
    deltaTime = time < 0 ? 0.0f : std::max(0.0f, now - time);
    time = now;
    OnUpdate();
}

double Controller::money() const { return Get<Player::Money::PlayerMoneyController>().amount(); }

GameRoot& Controller::root() { return *GameRoot::instance(); }

Ecs::World& Controller::manager()
{
    Ecs::World* world = Ecs::World::Active();
    if (world == nullptr) throw Ecs::EcsError("no entity world is active");
    return *world;
}

} // namespace HalvornTools::ECSGame
