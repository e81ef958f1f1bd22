/*
 * Polls the money controller on each fixed step and shows its income multiplier and remaining
 * time; without a controller the display stays as it was.
 */
#include "HalvornTools/ECSGame/Player/Money/IncomeMultiplierView.h"

#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyController.h"
#include "HalvornTools/Utils/UtilsNumbers.h"
#include "platform/engine/ui/Text.h"

#include <limits>

namespace HalvornTools::ECSGame::Player::Money {

void IncomeMultiplierView::FixedUpdate()
{
    PlayerMoneyController* controller = PlayerMoneyController::instance();
    if (!controller) return;
    // Also ends the multipliers that have run out.
    const auto [multiplier, remaining] = controller->GetIncomeMultiplierDuration();
    // The largest float as remaining time is taken to mean that nothing is live. Any smaller
    // value, such as 12.5, shows the parent and refreshes the labels.
    const bool active = remaining < std::numeric_limits<float>::max();
    if (Engine::GameObject* parent = activeParent.Get()) parent->SetActive(active);
    if (!active) return;
    if (Engine::UI::Text* label = multiplierLabel.Get()) label->text = "x" + HalvornTools::Utils::ToString(multiplier, 0);
    if (Engine::UI::Text* label = remainingTime.Get())
        label->text = "(" + HalvornTools::Utils::ToShownTime(remaining) + ")";
}

} // namespace HalvornTools::ECSGame::Player::Money
