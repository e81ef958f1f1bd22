#pragma once

#include "game/meta/Screens/UIMenuBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Button;
}

namespace Roadix {

class PlayerMeta;
class UIManager;

// The choice between the endless and the timed match, shown over the main menu; choosing
// starts the match and closes both screens without moving on.
class UISelectGameModeWindow : public UIMenuBase {
public:
    UIManager* uiManager = nullptr;
    PlayerMeta* playerMeta = nullptr;
    Engine::Ref<Engine::UI::Button> infinityModeButton;
    Engine::Ref<Engine::UI::Button> timeModeButton;

    // Wires the buttons once.
    void Wire();
    void OnInfinityMode();
    void OnTimeMode();
    // The session's counters, the heads-up display on, the menu and this window hidden.
    void StartGame();

    static UISelectGameModeWindow* Create(Engine::Transform* parent, UIManager& manager);

private:
    Engine::Subscriptions buttons_;
};

} // namespace Roadix
