#pragma once

#include "HalvornTools/ECSGame/Controller.h"
#include "game/meta/RateUsData.h"
#include "platform/ecs/Entity.h"

#include <functional>

namespace HalvornTools::ECSGame {
class GameTimeController;
}

namespace Roadix {

// When the rate-us prompt is due: after five minutes of online play, at most three showings,
// a day of total time (online and offline) apart; any rating ends it for good.
class CarsRateApp : public HalvornTools::ECSGame::Controller {
public:
    static constexpr float secondsFor1stShow = 300;
    static constexpr float secondsFor2ndShow = 86400;
    static constexpr int maxShowTimes = 3;

    void InitDefault() override;
    // A world saved before the prompt existed gets its record here.
    void OnInited() override;
    int updateEvery() const override { return 30; }

    void CreateEntity();
    // The entity holding RateUsData; the null entity when there is none.
    static Ecs::Entity entity();
    // A copy of the record; a fresh one when there is no entity.
    static RateUsData data();
    HalvornTools::ECSGame::GameTimeController& timeController() const;
    float timeFromLastShown() const;

    bool IsRateUsToShow() const;
    // The prompt was closed: counted, and the time noted.
    void IncrementShown();
    void NeverShowAgain();

    // The live game root's rule; false without a root.
    static bool IsDue();
    // The live game root's controller; null without one.
    static CarsRateApp* live();

private:
    static void Modify(const std::function<void(RateUsData&)>& change);
};

} // namespace Roadix
