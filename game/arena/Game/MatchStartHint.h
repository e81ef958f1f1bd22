#pragma once

#include "game/arena/Game/IGameScreens.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Text;
}

namespace Roadix {

class GameManager;
class MiniMap;

// The arena's own way into a match until the game's screens exist: one line of text at the
// bottom of the screen, a key or a click to start or continue, Escape for the menu, and the
// timed mode's countdown in the top corner.
class MatchStartHint final : public Engine::Behaviour, public IGameScreens, public Di::IInjectable {
public:
    enum class State { Hidden, Menu, Playing, LastChance, TimeIsUp };

    static constexpr const char* kMenuText = "Click or press Enter to drive, T for a timed match";
    static constexpr const char* kLastChanceText = "Crashed! Enter to continue, Escape for the menu";
    static constexpr const char* kTimeIsUpText = "Time is up! Enter to continue, Escape for the menu";

    void Inject(Di::Container& container) override;

    void ShowMainMenu() override;
    void SetMapAndScoreboardVisible(bool visible) override;
    void ShowLastChanceMenu() override;
    void ShowTimeIsUpMenu() override;
    void ShowTimeGameModeTimer(float duration, std::function<void()> onTimeIsUp) override;
    void HideTimeGameModeTimer() override;
    float TimeGameModeTimerLastDuration() const override { return timeLeft_; }
    void ShowInGamePush(int index, int count) override;
    // The hint shows no booster icons.
    void ShowPowerUpIcon(PowerUpIcon, float) override {}

    State state() const { return state_; }
    std::string hintText() const;
    std::string timerText() const;
    bool timerRunning() const { return timerRunning_; }

    void Update() override;

    // The hint and the countdown as texts under the HUD canvas.
    static MatchStartHint* Create(Engine::Transform* hud);

private:
    void SetState(State state, const char* text);
    void Refresh();

    Engine::Ref<Engine::UI::Text> hint_;
    Engine::Ref<Engine::UI::Text> timer_;
    MiniMap* minimap_ = nullptr;
    State state_ = State::Hidden;
    std::string line_;
    float pushTimeLeft_ = 0;
    bool timerRunning_ = false;
    float timeLeft_ = 0;
    std::function<void()> onTimeIsUp_;
};

} // namespace Roadix
