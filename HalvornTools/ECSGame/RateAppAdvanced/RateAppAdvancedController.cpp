/*
 * Keeps the rate prompt's countdown and remaining showings in one entity's record and acts on
 * both. Frame time and offline time both reach Tick, which lowers the remaining time;
 * ShowRateAppIfPossible tests the record, uses up an attempt and opens the window. The window's
 * answer comes back through the subscription made in OnInited and ends in RemoveAttempts. The
 * record is handled as a copy, so a change counts only once it is written back with ECSUtils::Set.
 */
#include "HalvornTools/ECSGame/RateAppAdvanced/RateAppAdvancedController.h"

#include "HalvornTools/ECSGame/ECSUtils.h"
#include "HalvornTools/ECSGame/GameRoot.h"
#include "HalvornTools/services/RateApp/DoYouLikeOurGameWindow.h"
#include "HalvornTools/services/RateApp/MessageToDevelopersWindow.h"
#include "HalvornTools/services/RateApp/RateApp.h"
#include "HalvornTools/services/RateApp/RateAppAdvancedSettings.h"
#include "platform/engine/Time.h"

#include <stdexcept>

namespace HalvornTools::RateApp {

using ECSGame::ECSUtils;

RateAppAdvancedController* RateAppAdvancedController::instance()
{
    ECSGame::GameRoot* root = ECSGame::GameRoot::instance().Get();
    if (root == nullptr) return nullptr;
    // A root without this controller makes Get throw; turning that into null gives callers one
    // pointer to test for both cases.
    try {
        return &root->Get<RateAppAdvancedController>();
    } catch (const std::out_of_range&) {
        return nullptr;
    }
}

RateAppAdvancedSettings& RateAppAdvancedController::config() { return RateAppAdvancedSettings::instance(); }

Ecs::Entity RateAppAdvancedController::e() { return ECSUtils::GetSingleEntity<RateAppAdvanced>(false); }

RateAppAdvanced RateAppAdvancedController::data() { return ECSUtils::Get<RateAppAdvanced>(e()); }

void RateAppAdvancedController::Store(const RateAppAdvanced& record) { ECSUtils::Set(e(), record); }

void RateAppAdvancedController::InitDefault()
{
    Controller::InitDefault();
    ECSUtils::CreateEntity(RateAppAdvanced{config().startDelay, config().attempts});
}

void RateAppAdvancedController::OnInited()
{
    Controller::OnInited();
    // A world saved before the game took the prompt up starts it afresh.
    if (ECSUtils::GetSingleEntity<RateAppAdvanced>(true).IsNull()) InitDefault();
    // Without this guard a second OnInited would subscribe again and one answer would be handled
    // twice.
    if (answers_) return;
    answers_ = DoYouLikeOurGameWindow::onAnswer().Subscribe([this](bool fiveStars) {
        if (fiveStars)
            RateUs();
        else
            DontRateUs();
    });
}

void RateAppAdvancedController::OnUpdate()
{
    Controller::OnUpdate();
    Tick(Engine::Time::unscaledDeltaTime());
}

void RateAppAdvancedController::ApplyOfflineTime(float deltaTime, ECSGame::OfflineType) { Tick(deltaTime); }

void RateAppAdvancedController::Tick(float deltaTime)
{
    ECSUtils::ForEachEntityWith<RateAppAdvanced>([deltaTime](Ecs::Entity entity) {
        RateAppAdvanced record = ECSUtils::Get<RateAppAdvanced>(entity);
        record.remainingTime -= deltaTime;
        ECSUtils::Set(entity, record);
    });
}

bool RateAppAdvancedController::ShowRateAppIfPossible()
{
    const RateAppAdvanced record = data();
    if (record.remainingTime > 0) return false;
    // Leaving here does not touch the record, so a prompt held back by noTutorial is still due at
    // the next call.
    if (record.remainingAttempts < 1 || !noTutorial()) return false;
    // The wait restarts in full, however far the time ran below 0: at -50 seconds with 3 attempts
    // and a nextDelay of 100, the record becomes 100 seconds and 2 attempts.
    Store({config().nextDelay, record.remainingAttempts - 1});
    if (!root().ViewEnabled()) return false;
    DoYouLikeOurGameWindow::Show();
    return true;
}

void RateAppAdvancedController::RateUs()
{
    RateApp::Open();
    RemoveAttempts();
}

void RateAppAdvancedController::DontRateUs()
{
    // The answer counts first: a feedback window that cannot be made must not bring the
    // prompt back.
    RemoveAttempts();
    MessageToDevelopersWindow::Show();
}

void RateAppAdvancedController::RemoveAttempts()
{
    RateAppAdvanced record = data();
    // With 0 attempts ShowRateAppIfPossible refuses from then on, though Tick goes on lowering the
    // time.
    record.remainingAttempts = 0;
    Store(record);
}

void RateAppAdvancedController::DebugRemoveDelay()
{
    RateAppAdvanced record = data();
    record.remainingTime = 0;
    Store(record);
}

} // namespace HalvornTools::RateApp
