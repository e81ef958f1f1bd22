#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Button.h"

namespace HalvornTools::DebugTools {

// Runs owner's handler at every click of button while owner lives; an empty subscription when
// the button is missing. The owner keeps the subscription, so it ends with the owner.
template <class TOwner>
Engine::Subscription BindButton(const Engine::Ref<Engine::UI::Button>& button, TOwner& owner, void (TOwner::*handler)())
{
    Engine::UI::Button* alive = button.Get();
    if (!alive) return {};
    Engine::Ref<TOwner> self(&owner);
    return alive->onClick.Subscribe([self, handler] {
        if (TOwner* living = self.Get()) (living->*handler)();
    });
}

} // namespace HalvornTools::DebugTools
