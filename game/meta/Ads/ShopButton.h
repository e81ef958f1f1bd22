#pragma once

#include "HalvornTools/interface/OpenWindowButton.h"

namespace Engine {
class Transform;
}

namespace Roadix {

// A small coins button at the top of the screen that opens the coins window.
class ShopButton : public HalvornTools::UI::OpenWindowButton {
public:
    ShopButton();

    // Places the button at the top centre of parent (a canvas or a full-screen rect).
    static ShopButton* Create(Engine::Transform* parent);
    // The same on the window root's canvas, drawn under the windows; null without a root.
    static ShopButton* CreateUnderWindows();
};

} // namespace Roadix
