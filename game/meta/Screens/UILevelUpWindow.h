#pragma once

#include "game/meta/Screens/UIMenuBase.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Text;
class Toggle;
}

namespace Roadix {

class PlayerMeta;

// Announces the level the player is about to reach; closing it levels up, and shares the new
// level when the toggle is on.
class UILevelUpWindow : public UIMenuBase {
public:
    static constexpr const char* kShareFormat = "Try to beat my level: {0}";

    PlayerMeta* playerMeta = nullptr;
    Engine::Ref<Engine::UI::Text> levelText;
    Engine::Ref<Engine::UI::Toggle> shareToggle;

    void Wire();
    void Show() override;
    void Close();

    // The shared text: the level, then the game's link on the next line.
    static std::string ShareText(int level);

    static UILevelUpWindow* Create(Engine::Transform* parent);

private:
    Engine::Subscriptions buttons_;
};

} // namespace Roadix
