#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "HalvornTools/ECSGame/Player/Level/PlayerLevel.h"
#include "platform/ecs/Entity.h"

namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame::Player::Level {

// Adds experience to the player's level record and levels up on request (or by itself when
// autoActivateLevelUp()); the requirement per level is the game's. Updates after the player
// controller, which makes the player entity first.
class PlayerLevelController : public Controller {
public:
    static Ecs::Entity e();
    PlayerLevel data() const;
    int level() const { return data().level; }
    double exp() const { return data().exp; }

    void InitDefault() override;

    virtual bool autoActivateLevelUp() const { return false; }
    // Amounts of 0 or less are ignored; the level is never touched.
    virtual void AddExp(double exp);
    // The experience needed to leave level currLevel.
    virtual double GetExpForNextLevel(int currLevel) = 0;
    virtual bool levelupAvailable();
    // Keep the surplus experience on a level-up (else it is dropped).
    virtual bool multipleLevelups() const { return false; }
    // One level up when available; false, changing nothing, otherwise. The multiplier takes
    // no part.
    virtual bool ActivateLevelUp(double multiplier);
    // One level up whatever count is, keeping the experience.
    virtual void DebugAddLevel(int count);

protected:
    PlayerLevelController() = default;

    void OnUpdate() override;
};

void RegisterPlayerLevelTypes(Reflect::Registry& registry);

} // namespace HalvornTools::ECSGame::Player::Level
