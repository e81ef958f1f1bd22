/*
 * Keeps the statistics in one entity that starts zeroed; data() returns a copy, so a change counts
 * only once SetData writes the whole record back.
 */
#include "game/meta/CarStatsController.h"

#include "HalvornTools/ECSGame/ECSUtils.h"

namespace Roadix {

using HalvornTools::ECSGame::ECSUtils;

void CarStatsController::InitDefault() { ECSUtils::CreateEntity(CarStats{}); }

Ecs::Entity CarStatsController::e() const { return ECSUtils::GetSingleEntity<CarStats>(); }

CarStats CarStatsController::data() const { return ECSUtils::Get<CarStats>(e()); }

void CarStatsController::SetData(const CarStats& stats) { ECSUtils::Set(e(), stats); }

} // namespace Roadix
