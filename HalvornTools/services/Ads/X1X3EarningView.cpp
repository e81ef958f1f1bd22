/*
 * Offers the same earning once plainly and once multiplied, and reports which was claimed. Show
 * stores the handlers and factor and writes both amounts; Awake connects the two buttons, which
 * both end in OnPressed. The amount itself is not kept, so the receiver has to apply the reported
 * multiplier.
 */
#include "HalvornTools/services/Ads/X1X3EarningView.h"

#include "HalvornTools/Utils/UtilsNumbers.h"
#include "HalvornTools/services/Ads/WatchAdButtonView.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::Ads {

void X1X3EarningView::Show(double amount, std::function<void(double)> multiplierHandler,
                           std::function<void(bool)> multipliedHandler, double factor)
{
    onPressedMultiplier = std::move(multiplierHandler);
    onPressedMultiplied = std::move(multipliedHandler);
    multiplier = factor;
    if (Engine::UI::Text* label = x1Amount.Get()) label->text = Utils::ToShownMoney(amount, dollarSign);
    // With amount 50 and factor 3 the labels stand for 50 and 150, and OnPressed later reports 3
    // or 1.
    if (Engine::UI::Text* label = x3Amount.Get()) label->text = Utils::ToShownMoney(amount * factor, dollarSign);
}

// A bare lambda taking a number or a bool fits this overload and the next equally well, so callers
// must pass a std::function of the exact type.
void X1X3EarningView::Show(double amount, std::function<void(double)> multiplierHandler, double factor)
{
    Show(amount, std::move(multiplierHandler), std::function<void(bool)>(), factor);
}

void X1X3EarningView::Show(double amount, std::function<void(bool)> multipliedHandler, double factor)
{
    Show(amount, std::function<void(double)>(), std::move(multipliedHandler), factor);
}

void X1X3EarningView::OnPressed(bool multiplied)
{
    if (onPressedMultiplier) onPressedMultiplier(multiplied ? multiplier : 1);
    if (onPressedMultiplied) onPressedMultiplied(multiplied);
}

void X1X3EarningView::Awake()
{
    Engine::Ref<X1X3EarningView> self(this);
    // Subscribed for true results only: an ad that fails or is refused claims nothing, and the
    // plain claim stays open.
    if (WatchAdButtonView* button = x3Button.Get())
        button->SubscribeAdWatched(std::function<void()>([self] {
            if (self) self->OnPressed(true);
        }));
    if (Engine::UI::Button* button = x1Button.Get())
        x1Click_ = button->onClick.Subscribe([self] {
            if (self) self->OnPressed(false);
        });
}

} // namespace HalvornTools::Ads
