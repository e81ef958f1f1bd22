#pragma once

#include "HalvornTools/interface/Window.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Template.h"

namespace Engine::UI {
class Button;
}
namespace HalvornTools::UI {
class Windows;
}

namespace Roadix {

// The coins window the screens open when the player lacks coins: coins for a watched ad.
class ShopWindow : public HalvornTools::UI::Window {
public:
    static constexpr const char* kTemplateName = "ShopWindow";

    // Its click closes the window.
    Engine::Ref<Engine::UI::Button> close;

    // Shows the scene's coins window, made from the built-in template when the scene has none
    // yet. Null, with an error logged, when there is no window root.
    static ShopWindow* Show();
    // Hides the window; a game paused to open it runs again.
    void OnClosePressed() override;

    // The coins window placed once under the scene's window root, hidden; also while the
    // scene is being built, before the root has woken (it then finds the window itself).
    static ShopWindow* CreateInScene();
    // The scene's window root, woken or not yet; null when there is none.
    static HalvornTools::UI::Windows* windowRoot();
    static Engine::Template BuiltInTemplate();

    void Awake() override;

private:
    Engine::Subscription closeClick_;
};

} // namespace Roadix
