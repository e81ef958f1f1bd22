/*
 * Runs the daily chest from one saved tick value, the moment it opens again. Claiming moves that
 * moment a day ahead and pays through the root's PlayerMeta; the other methods compare it with the
 * local clock.
 */
#include "game/meta/ChestController.h"

#include "HalvornTools/ECSGame/ECSUtils.h"
#include "game/arena/Settings/GeneralSettings.h"
#include "game/meta/CarRoot.h"
#include "game/meta/PlayerMeta.h"
#include "platform/engine/sdl/Application.h"
#include "platform/reflect/Registry.h"

namespace Roadix {

using HalvornTools::ECSGame::ECSUtils;

void ChestController::InitDefault()
{
    Controller::InitDefault();
    ECSUtils::CreateEntity(Chest{});
}

std::int64_t ChestController::currTimeStamp() { return Engine::Application::LocalNowTicks(); }

Ecs::Entity ChestController::e() { return ECSUtils::GetSingleEntity<Chest>(); }

ChestController::Chest ChestController::data() { return ECSUtils::Get<Chest>(e()); }

bool ChestController::freeAvailable() const { return data().remainingTimestamp < currTimeStamp(); }

float ChestController::remainingTime() const
{
    if (freeAvailable()) return 0;
    // The division is on integers and drops the fraction: 25,000,000 ticks left give 2 seconds.
    return static_cast<float>((data().remainingTimestamp - currTimeStamp()) / kTicksPerSecond);
}

void ChestController::ClaimReward()
{
    // The new wait counts from the moment of the claim, not from when the chest opened, so days
    // left unclaimed do not add up.
    ECSUtils::Modify<Chest>(e(), [](Chest& chest) { chest.remainingTimestamp = currTimeStamp() + kDayTicks; });
    const auto& general = GeneralSettings::instance();
    CarRoot* root = CarRoot::instance().Get();
    // Settings, root and PlayerMeta may each be absent; then no coins are credited, though the
    // wait has begun.
    if (general && root && root->DI_playerMeta) root->DI_playerMeta->AddCoinsSoaked(general->chestRewardBase);
}

void ChestController::DebugTimeout()
{
    ECSUtils::Modify<Chest>(e(), [](Chest& chest) { chest.remainingTimestamp = 0; });
}

void ChestController::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<Chest>()) return;
    registry.Record<Chest>("Roadix.ChestController+Chest", Reflect::Kind::ComponentRecord)
        .Field("remainingTimestamp", &Chest::remainingTimestamp);
}

} // namespace Roadix
