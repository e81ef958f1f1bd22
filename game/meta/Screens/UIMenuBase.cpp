#include "game/meta/Screens/UIMenuBase.h"

#include "platform/engine/GameObject.h"

namespace Roadix {

void UIMenuBase::Show()
{
    visible = true;
    gameObject()->SetActive(true);
}

void UIMenuBase::Hide(bool goToMainMenu)
{
    visible = false;
    gameObject()->SetActive(false);
    // A copy: the callback may show this screen again with a new one.
    if (goToMainMenu && onHide) {
        auto next = onHide;
        next();
    }
}

} // namespace Roadix
