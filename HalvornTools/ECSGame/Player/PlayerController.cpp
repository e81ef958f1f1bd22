/*
 * Creates the tagged player entity and finds it again for controllers that keep their data on it.
 */
#include "HalvornTools/ECSGame/Player/PlayerController.h"

#include "HalvornTools/ECSGame/ECSUtils.h"
#include "platform/reflect/Registry.h"

namespace HalvornTools::ECSGame::Player {

void PlayerController::InitDefault() { ECSUtils::CreateEntity(IsPlayer{false}); }

// Nothing is cached here, so removing or duplicating the tagged entity shows at the next call.
Ecs::Entity PlayerController::entity() { return ECSUtils::GetSingleEntity<IsPlayer>(false); }

void RegisterPlayerTypes(Reflect::Registry& registry)
{
    if (!registry.Find<IsPlayer>())
        registry.Record<IsPlayer>("HalvornTools.ECSGame.Player.IsPlayer", Reflect::Kind::ComponentRecord)
            .Field("ignored", &IsPlayer::ignored);
}

} // namespace HalvornTools::ECSGame::Player
