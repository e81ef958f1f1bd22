#include "game/meta/Screens/UIMenuBase.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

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
    if (goToMainMenu && onHide) {
        // The callback may show this screen again and give it a new callback.
        auto next = onHide;
        next();
    }
}

bool UIMenuBase::Press(Engine::UI::Button* button)
{
    if (!button || !button->gameObject()->activeInHierarchy() || !button->IsInteractable()) return false;
    button->onClick.Invoke();
    return true;
}

} // namespace Roadix
