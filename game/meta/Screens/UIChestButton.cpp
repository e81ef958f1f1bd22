/*
 * Keeps the free chest's button in step with the chest controller by polling it every frame.
 * Update switches between two looks, shaking with the claim text or still with the time left,
 * while a tap only raises eOpenChest and leaves the claiming to others.
 */
#include "game/meta/Screens/UIChestButton.h"

#include "HalvornTools/Utils/UtilsNumbers.h"
#include "HalvornTools/interface/Effects/TweenShake.h"
#include "game/meta/CarRoot.h"
#include "game/meta/ChestController.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace Roadix {

ChestController* UIChestButton::controller()
{
    CarRoot* root = CarRoot::instance().Get();
    // Null while there is no CarRoot or it has no chest, so callers test the result.
    return root ? root->chest : nullptr;
}

void UIChestButton::Awake()
{
    chestButton = Engine::Ref<Engine::UI::Button>(GetComponent<Engine::UI::Button>());
    if (Engine::UI::Button* button = chestButton.Get()) click_ = button->onClick.Subscribe([this] { ChestButtonOnClick(); });
}

void UIChestButton::ChestButtonOnClick()
{
    // Asks the controller again at the tap instead of relying on what the last Update showed.
    if (ChestController* chest = controller(); chest && chest->freeAvailable()) eOpenChest.Invoke();
}

void UIChestButton::Update()
{
    ChestController* chest = controller();
    if (!chest) return;
    const bool free = chest->freeAvailable();
    // Switched only when the state differs, so a running shake is not enabled anew each frame.
    if (HalvornTools::UI::TweenShake* shake = tweenShake.Get(); shake && shake->enabled != free) shake->SetEnabled(free);
    if (Engine::UI::Text* text = remainingTime.Get()) {
        if (text->enabled() == free) text->SetEnabled(!free);
        if (text->gameObject()->activeSelf() == free) text->gameObject()->SetActive(!free);
        text->text = HalvornTools::Utils::ToShownTime(chest->remainingTime());
    }
    if (Engine::UI::Text* text = claimNowText.Get(); text && text->gameObject()->activeSelf() != free)
        text->gameObject()->SetActive(free);
}

} // namespace Roadix
