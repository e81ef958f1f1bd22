#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "HalvornTools/ECSGame/OfflineType.h"
#include "HalvornTools/ECSGame/RateAppAdvanced/RateAppAdvanced.h"
#include "platform/ecs/Entity.h"
#include "platform/engine/Subscription.h"

namespace HalvornTools::RateApp {

class RateAppAdvancedSettings;

// The staged rate prompt: after startDelay seconds of play (foreground frames, unscaled, and
// the offline time reported after an absence) the five-star window may show, at most
// `attempts` times, nextDelay seconds apart; an answer (store page or feedback) ends it for
// good. A game enables it by deriving a concrete controller and calling
// ShowRateAppIfPossible() where it suits.
class RateAppAdvancedController : public ECSGame::Controller, public ECSGame::IOfflineTimeReceiver {
public:
    // The live root's controller of this class (the game's subclass); null without a root or
    // without a subclass.
    static RateAppAdvancedController* instance();
    static RateAppAdvancedSettings& config();
    // The record of the single RateAppAdvanced entity.
    static RateAppAdvanced data();

    void InitDefault() override;
    void OnInited() override;
    void ApplyOfflineTime(float deltaTime, ECSGame::OfflineType type) override;
    // The prompt shows only while this answers true (a game holds it back during its tutorial).
    virtual bool noTutorial() const { return true; }

    // Shows the five-star window when the delay is over and attempts are left. The attempt is
    // used up once due, also when the root runs without views and nothing is shown.
    bool ShowRateAppIfPossible();
    void Tick(float deltaTime);
    // Store page, then no more prompts.
    void RateUs();
    // Feedback window, then no more prompts.
    void DontRateUs();
    void RemoveAttempts();
    void DebugRemoveDelay();

protected:
    RateAppAdvancedController() = default;
    // Counts down with the frame's unscaled time: pausing the game does not stop the delay.
    void OnUpdate() override;

private:
    static Ecs::Entity e();
    static void Store(const RateAppAdvanced& record);

    // The five-star window's answer.
    Engine::Subscription answers_;
};

} // namespace HalvornTools::RateApp
