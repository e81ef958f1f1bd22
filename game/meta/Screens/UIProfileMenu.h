#pragma once

#include "game/meta/Screens/UIMenuBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Text;
}

namespace Roadix {

class PlayerMeta;

// The player's lifetime statistics, in whole numbers.
class UIProfileMenu : public UIMenuBase {
public:
    PlayerMeta* playerMeta = nullptr;
    Engine::Ref<Engine::UI::Text> nicknameText;
    Engine::Ref<Engine::UI::Text> bestResultText;
    Engine::Ref<Engine::UI::Text> totalText;
    Engine::Ref<Engine::UI::Text> foodTotalText;
    Engine::Ref<Engine::UI::Text> killsText;
    Engine::Ref<Engine::UI::Text> deathsText;
    Engine::Ref<Engine::UI::Text> gamesPlayedText;

    void Wire();
    // Fills the labels from the saved statistics, then shows.
    void Show() override;
    void Close() { Hide(false); }

    static UIProfileMenu* Create(Engine::Transform* parent);

private:
    Engine::Subscriptions buttons_;
};

} // namespace Roadix
