#pragma once

#include "HalvornTools/ECSGame/Controller.h"

namespace Roadix {

// Counts the games started in this run of the app (not saved).
class CarGameController : public HalvornTools::ECSGame::Controller {
public:
    int gamesPlayedInSession = 0;

    void OnInited() override { gamesPlayedInSession = 0; }
    void StartGame() { ++gamesPlayedInSession; }
    void RestartGame() { ++gamesPlayedInSession; }
};

} // namespace Roadix
