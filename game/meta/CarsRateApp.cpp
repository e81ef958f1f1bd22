/*
 * Decides when the rate-us prompt is due from one saved RateUsData record and the clocks of
 * GameTimeController. Changes to the record go through Modify, while IsDue and live() let code
 * outside the entity world ask without holding a controller.
 */
#include "game/meta/CarsRateApp.h"

#include "HalvornTools/ECSGame/ECSUtils.h"
#include "HalvornTools/ECSGame/GameRoot.h"
#include "HalvornTools/ECSGame/GameTimeController.h"

#include <stdexcept>

namespace Roadix {

using HalvornTools::ECSGame::ECSUtils;
using HalvornTools::ECSGame::GameTimeController;

void CarsRateApp::InitDefault()
{
    Controller::InitDefault();
    CreateEntity();
}

void CarsRateApp::OnInited()
{
    Controller::OnInited();
    // Creating only when none was found keeps the record single, also right after InitDefault has
    // made one.
    if (entity().IsNull()) CreateEntity();
}

void CarsRateApp::CreateEntity() { ECSUtils::CreateEntity(RateUsData{0, 0}); }

Ecs::Entity CarsRateApp::entity() { return ECSUtils::GetSingleEntity<RateUsData>(true); }

RateUsData CarsRateApp::data()
{
    const Ecs::Entity e = entity();
    return e.IsNull() ? RateUsData{} : ECSUtils::Get<RateUsData>(e);
}

// Changes a copy and writes it back; without an entity the change is dropped and never called.
void CarsRateApp::Modify(const std::function<void(RateUsData&)>& change)
{
    const Ecs::Entity e = entity();
    if (e.IsNull()) return;
    RateUsData record = ECSUtils::Get<RateUsData>(e);
    change(record);
    ECSUtils::Set(e, record);
}

GameTimeController& CarsRateApp::timeController() const { return root().Get<GameTimeController>(); }

float CarsRateApp::timeFromLastShown() const { return timeController().totalTime() - data().lastShownTime; }

// With showTimes 0 only the 300 online seconds count; with 1 or 2 a further 86400 since the last
// showing are needed; 3 ends it.
bool CarsRateApp::IsRateUsToShow() const
{
    const RateUsData record = data();
    return record.showTimes <= maxShowTimes - 1 && timeController().totalOnlineTime() >= secondsFor1stShow &&
           (record.showTimes <= 0 || timeFromLastShown() >= secondsFor2ndShow);
}

void CarsRateApp::IncrementShown()
{
    const float now = timeController().totalTime();
    Modify([now](RateUsData& record) {
        record.showTimes += 1;
        record.lastShownTime = now;
    });
}

void CarsRateApp::NeverShowAgain()
{
    Modify([](RateUsData& record) { record.showTimes = maxShowTimes; });
}

CarsRateApp* CarsRateApp::live()
{
    HalvornTools::ECSGame::GameRoot* root = HalvornTools::ECSGame::GameRoot::instance().Get();
    if (root == nullptr) return nullptr;
    // Get reports a controller the root does not hold by throwing, which becomes null here.
    try {
        return &root->Get<CarsRateApp>();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

bool CarsRateApp::IsDue()
{
    CarsRateApp* controller = live();
    return controller != nullptr && controller->IsRateUsToShow();
}

} // namespace Roadix
