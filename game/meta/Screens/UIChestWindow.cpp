/*
 * Claims the free chest's reward when the open button is pressed, then hides with true; the window
 * closes even when there is no chest to claim from.
 */
#include "game/meta/Screens/UIChestWindow.h"

#include "game/meta/CarRoot.h"
#include "game/meta/ChestController.h"
#include "platform/engine/ui/Button.h"

namespace Roadix {

void UIChestWindow::Awake()
{
    if (Engine::UI::Button* button = openButton.Get()) clicks_ += button->onClick.Subscribe([this] { OnOpenClicked(); });
}

void UIChestWindow::OnOpenClicked()
{
    if (CarRoot* root = CarRoot::instance().Get(); root && root->chest) root->chest->ClaimReward();
    Hide(true);
}

} // namespace Roadix
