#pragma once

#include "game/meta/Screens/UIMenuBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Button;
class Text;
}

namespace Roadix {

class PlayerMeta;
class Settings;

// The end of a match: the final length and place, try again (a new match of the same mode),
// back to the menu, and sharing the score.
class UIGameOverMenu : public UIMenuBase {
public:
    static constexpr const char* kShareFormat = "Try to become the longest car!\nMy score last score is: {0}!\n{1}";

    Settings* settings = nullptr;
    PlayerMeta* playerMeta = nullptr;
    Engine::Ref<Engine::UI::Text> playerPlace;
    Engine::Ref<Engine::UI::Text> carLength;
    Engine::Ref<Engine::UI::Button> menuButton;
    Engine::Ref<Engine::UI::Button> shareButton;
    Engine::Ref<Engine::UI::Button> tryAgainButton;

    void Wire();
    // The saved final length and place, the level's end reported, then shown.
    void Show() override;
    void TryAgain();
    void TryAgainComplete();
    void GoToMainMenu();
    void GoToMainMenuComplete() { Hide(true); }
    // The screen stays open.
    void Share();

    // The score's text: {0} the length cut to a whole number, {1} the game's link.
    static std::string ShareText(float carLength);
    // A length in its shortest form: a whole number has no decimals.
    static std::string LengthText(float value);

    static UIGameOverMenu* Create(Engine::Transform* parent);

private:
    Engine::Subscriptions buttons_;
};

} // namespace Roadix
