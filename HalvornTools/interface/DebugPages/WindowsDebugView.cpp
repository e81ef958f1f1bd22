/*
 * Connects the page's button to closing all windows when the page awakes; without a button nothing
 * is subscribed.
 */
#include "HalvornTools/interface/DebugPages/WindowsDebugView.h"

#include "HalvornTools/interface/Windows.h"
#include "platform/engine/ui/Button.h"

namespace HalvornTools::UI {

void WindowsDebugView::AwakePlaying()
{
    ECSModuleDebugPanel::AwakePlaying();
    if (Engine::UI::Button* button = closeWindows.Get()) subscriptions_ += button->onClick.Subscribe([] { Windows::CloseAll(); });
}

} // namespace HalvornTools::UI
