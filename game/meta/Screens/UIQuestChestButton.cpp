/*
 * Opens the quest chest window on a click and takes the button off the menu once no quest chest is
 * available.
 */
#include "game/meta/Screens/UIQuestChestButton.h"

#include "game/meta/CarRoot.h"
#include "game/meta/QuestChestController.h"
#include "game/meta/Screens/UIQuestChestWindow.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"

namespace Roadix {

void UIQuestChestButton::Awake()
{
    // Without a Button on this object no click is bound.
    chestButton = Engine::Ref<Engine::UI::Button>(GetComponent<Engine::UI::Button>());
    if (Engine::UI::Button* button = chestButton.Get()) click_ = button->onClick.Subscribe([this] { ChestButtonOnClick(); });
}

void UIQuestChestButton::ChestButtonOnClick()
{
    if (UIQuestChestWindow* window = chestWindow.Get()) window->Show();
}

void UIQuestChestButton::Update()
{
    // The quest manager shows the button again when a chest is earned.
    CarRoot* root = CarRoot::instance().Get();
    // This only hides the button; without a root or a chest controller its state is left alone.
    if (root && root->questChest && !root->questChest->ChesIsAvailable()) gameObject()->SetActive(false);
}

} // namespace Roadix
