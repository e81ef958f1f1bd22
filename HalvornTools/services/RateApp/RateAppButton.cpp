/*
 * Subscribes to the assigned button on Awake and, on a click, opens the store page first and then
 * invokes onPressed; with no button assigned, nothing is subscribed.
 */
#include "HalvornTools/services/RateApp/RateAppButton.h"

#include "HalvornTools/services/RateApp/RateApp.h"
#include "platform/engine/ui/Button.h"

namespace HalvornTools::RateApp {

void RateAppButton::Awake()
{
    Engine::UI::Button* target = button.Get();
    if (!target) return;
    Engine::Ref<RateAppButton> self(this);
    click_ = target->onClick.Subscribe([self] {
        if (self) self->OnRatePressed();
    });
}

void RateAppButton::OnRatePressed()
{
    RateApp::Open();
    onPressed.Invoke();
}

} // namespace HalvornTools::RateApp
