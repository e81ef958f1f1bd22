/*
 * Keeps the player's level and experience in a record on the player entity and applies level-ups
 * to it. Experience only accumulates in AddExp; a level changes when ActivateLevelUp finds the
 * game's requirement met, either on request or from the update.
 */
#include "HalvornTools/ECSGame/Player/Level/PlayerLevelController.h"

#include "HalvornTools/ECSGame/ECSUtils.h"
#include "HalvornTools/ECSGame/Player/PlayerController.h"
#include "platform/ecs/UpdateOrder.h"
#include "platform/reflect/Registry.h"

namespace HalvornTools::ECSGame::Player::Level {

Ecs::Entity PlayerLevelController::e() { return PlayerController::entity(); }

PlayerLevel PlayerLevelController::data() const { return ECSUtils::Get<PlayerLevel>(e()); }

void PlayerLevelController::InitDefault() { ECSUtils::Add(e(), PlayerLevel{1, 0}); }

void PlayerLevelController::OnUpdate()
{
    Controller::OnUpdate();
    // Takes at most one level per update, so a surplus worth several levels is worked off over
    // several updates.
    if (autoActivateLevelUp() && levelupAvailable()) ActivateLevelUp(1);
}

void PlayerLevelController::AddExp(double exp)
{
    // Written as a negation so that NaN is rejected too.
    if (!(exp > 0)) return;
    ECSUtils::Modify<PlayerLevel>(e(), [exp](PlayerLevel& l) { l.exp += exp; });
}

bool PlayerLevelController::levelupAvailable()
{
    const PlayerLevel l = data();
    return l.exp >= GetExpForNextLevel(l.level);
}

bool PlayerLevelController::ActivateLevelUp([[maybe_unused]] double multiplier)
{
    if (!levelupAvailable()) return false;
    const PlayerLevel l = data();
    // The requirement is that of the level being left. With 130 experience and 100 needed, the
    // next level starts at 30 when multipleLevelups() holds, otherwise at 0.
    const double rest = multipleLevelups() ? l.exp - GetExpForNextLevel(l.level) : 0;
    ECSUtils::Set(e(), PlayerLevel{l.level + 1, rest});
    return true;
}

void PlayerLevelController::DebugAddLevel([[maybe_unused]] int count)
{
    const PlayerLevel l = data();
    ECSUtils::Set(e(), PlayerLevel{l.level + 1, l.exp});
}

void RegisterPlayerLevelTypes(Reflect::Registry& registry)
{
    if (!registry.Find<PlayerLevel>())
        registry.Record<PlayerLevel>("HalvornTools.ECSGame.Player.Level.PlayerLevel", Reflect::Kind::ComponentRecord)
            .Field("level", &PlayerLevel::level)
            .Field("exp", &PlayerLevel::exp);
    // Abstract because GetExpForNextLevel is left to the game's own class.
    if (!registry.Find<PlayerLevelController>())
        registry.Class<PlayerLevelController>("HalvornTools.ECSGame.Player.Level.PlayerLevelController")
            .Base<Controller>()
            .Abstract()
            .Attribute(Ecs::UpdateAfter<PlayerController>());
}

} // namespace HalvornTools::ECSGame::Player::Level
