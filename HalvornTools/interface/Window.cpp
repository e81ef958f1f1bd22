/*
 * These base versions keep the shown state solely in the object's active flag; closing goes
 * through the virtual SetShown.
 */
#include "HalvornTools/interface/Window.h"

#include "platform/engine/GameObject.h"

namespace HalvornTools::UI {

void Window::OnClosePressed() { SetShown(false); }

bool Window::shown() const { return gameObject()->activeSelf(); }

void Window::SetShown(bool value)
{
    if (value && closeOthers) Windows::CloseAllBut(this);
    gameObject()->SetActive(value);
}

} // namespace HalvornTools::UI
