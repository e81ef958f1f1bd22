#pragma once

#include "game/arena/Game/PowerUpIcon.h"

#include <functional>

namespace Roadix {

// What the arena asks of the screens: the main menu, the map and scoreboard, the last-chance
// and time-is-up screens, the timed mode's countdown, the notice lines and the booster icons.
class IGameScreens {
public:
    virtual ~IGameScreens() = default;
    virtual void ShowMainMenu() = 0;
    virtual void SetMapAndScoreboardVisible(bool visible) = 0;
    virtual void ShowLastChanceMenu() = 0;
    virtual void ShowTimeIsUpMenu() = 0;
    // The countdown calls onTimeIsUp when it reaches zero; hiding it drops the callback.
    virtual void ShowTimeGameModeTimer(float duration, std::function<void()> onTimeIsUp) = 0;
    virtual void HideTimeGameModeTimer() = 0;
    // Seconds left at the countdown's last refresh.
    virtual float TimeGameModeTimerLastDuration() const = 0;
    // The in-game notice line of the given kind (0: a coin, 1: a kill) with its count.
    virtual void ShowInGamePush(int index, int count) = 0;
    // The booster's countdown icon, full for duration seconds; the player's boosters only.
    virtual void ShowPowerUpIcon(PowerUpIcon icon, float duration) = 0;
};

} // namespace Roadix
