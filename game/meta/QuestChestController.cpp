/*
 * Keeps the quest chest as one Chest record on a single entity, which InitDefault creates and the
 * other methods look up. QuestComplete sets the earned flag and an unlock time, the clock or
 * UnlockChest ends the lock, and ClaimReward clears both and credits the coins. The flag and the
 * time are independent, so a chest is ready only when ChesIsAvailable and canBeOpen both hold.
 */
#include "game/meta/QuestChestController.h"

#include "HalvornTools/ECSGame/ECSUtils.h"
#include "game/arena/Settings/GeneralSettings.h"
#include "game/meta/CarRoot.h"
#include "game/meta/ChestController.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Quests/QuestsSettings.h"
#include "platform/reflect/Registry.h"

namespace Roadix {

using HalvornTools::ECSGame::ECSUtils;

void QuestChestController::InitDefault()
{
    Controller::InitDefault();
    ECSUtils::CreateEntity(Chest{});
}

std::int64_t QuestChestController::currTimeStamp() { return ChestController::currTimeStamp(); }

Ecs::Entity QuestChestController::e() { return ECSUtils::GetSingleEntity<Chest>(); }

QuestChestController::Chest QuestChestController::data() { return ECSUtils::Get<Chest>(e()); }

// A cleared chest has time 0 and passes this test too, so it does not tell whether a chest was
// earned.
bool QuestChestController::canBeOpen() const { return data().remainingTimestamp < currTimeStamp(); }

// Integer division of the ticks drops the fraction: 2.9 seconds left read as 2.
float QuestChestController::remainingTime() const
{
    if (canBeOpen()) return 0;
    return static_cast<float>((data().remainingTimestamp - currTimeStamp()) / ChestController::kTicksPerSecond);
}

bool QuestChestController::ChesIsAvailable() const { return data().lastQuestComplete; }

void QuestChestController::QuestComplete()
{
    // Held in 64 bits, so the product with the ticks per second is computed in 64 bits too. The
    // default 10800 seconds lock the chest for three hours from now.
    const std::int64_t locked = QuestsSettings::Current().QuestChestLockedTime;
    ECSUtils::Modify<Chest>(e(), [locked](Chest& chest) {
        chest.lastQuestComplete = true;
        chest.remainingTimestamp = currTimeStamp() + locked * ChestController::kTicksPerSecond;
    });
}

void QuestChestController::UnlockChest()
{
    ECSUtils::Modify<Chest>(e(), [](Chest& chest) {
        chest.remainingTimestamp = 0;
        chest.lastQuestComplete = true;
    });
}

// Tests neither the flag nor the lock; the caller does that first. The record is cleared before
// the coins are credited, and no coins are added when the general settings, the root or its player
// meta are missing.
void QuestChestController::ClaimReward()
{
    ECSUtils::Modify<Chest>(e(), [](Chest& chest) {
        chest.remainingTimestamp = 0;
        chest.lastQuestComplete = false;
    });
    const auto& general = GeneralSettings::instance();
    CarRoot* root = CarRoot::instance().Get();
    if (general && root && root->DI_playerMeta) root->DI_playerMeta->AddCoinsSoaked(general->questChestReward);
}

// Ends the lock but leaves the earned flag as it is, unlike UnlockChest, which also sets it.
void QuestChestController::DebugTimeout()
{
    ECSUtils::Modify<Chest>(e(), [](Chest& chest) { chest.remainingTimestamp = 0; });
}

void QuestChestController::RegisterType(Reflect::Registry& registry)
{
    // Makes a repeated registration do nothing.
    if (registry.Find<Chest>()) return;
    registry.Record<Chest>("Roadix.QuestChestController+Chest", Reflect::Kind::ComponentRecord)
        .Field("lastQuestComplete", &Chest::lastQuestComplete)
        .Field("remainingTimestamp", &Chest::remainingTimestamp);
}

} // namespace Roadix
