/*
 * Takes the place of the game's screens in tests, adding each show or hide request to one ordered
 * list of short texts. The timer request also leaves its duration and callback behind. Nothing
 * counts down here: a test ends the countdown by calling the callback itself.
 */
#pragma once

#include "game/arena/Game/IGameScreens.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace Roadix {

// The screens as the arena sees them, recording what it asks.
class RecordingScreens final : public IGameScreens {
public:
    void ShowMainMenu() override { calls.push_back("main menu"); }
    void SetMapAndScoreboardVisible(bool visible) override { calls.push_back(visible ? "map on" : "map off"); }
    void ShowLastChanceMenu() override { calls.push_back("last chance"); }
    void ShowTimeIsUpMenu() override { calls.push_back("time is up"); }
    void ShowTimeGameModeTimer(float duration, std::function<void()> onTimeIsUp) override
    {
        calls.push_back("timer " + std::to_string(static_cast<int>(duration)));
        // Keeps the exact value, while the text above drops the fraction: 12.8 is listed as "timer
        // 12".
        timerShownAt = duration;
        timeIsUp = std::move(onTimeIsUp);
    }
    void HideTimeGameModeTimer() override
    {
        calls.push_back("timer hidden");
        timeIsUp = nullptr;
    }
    float TimeGameModeTimerLastDuration() const override { return lastDuration; }
    void ShowInGamePush(int index, int count) override
    {
        calls.push_back("push " + std::to_string(index) + " " + std::to_string(count));
    }
    void ShowPowerUpIcon(PowerUpIcon icon, float duration) override
    {
        calls.push_back("icon " + std::to_string(static_cast<int>(icon)) + " " + std::to_string(static_cast<int>(duration)));
    }

    // Matches the whole text, numbers included, and tells neither how often nor in what order a
    // call came.
    bool Called(const std::string& call) const { return std::find(calls.begin(), calls.end(), call) != calls.end(); }

    std::vector<std::string> calls;
    float timerShownAt = -1;
    // Set by the test as the time left on the timer.
    float lastDuration = 0;
    std::function<void()> timeIsUp;
};

} // namespace Roadix
