#pragma once

#include "game/meta/Analytics/WhatAdDoes.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

namespace Engine {
class GameObject;
class Transform;
}
namespace Engine::UI {
class Button;
}

namespace Roadix {

// A button that asks for a rewarded ad of its placement and fires adWatchedEvent once the
// reward was earned. Its progress indicator shows from the press until the ad's result,
// whatever the result, so a failed or cancelled ad never leaves it spinning.
class AdButtonWithProgress : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Button> button;
    // Shown while an ad is under way; may be unset.
    Engine::Ref<Engine::GameObject> inProgress;
    Engine::Event<> adWatchedEvent;
    WhatAdDoes adType = WhatAdDoes::get_coins;

    // Binds the button's click; safe to call again after the button changes.
    void Wire();
    void Awake() override { Wire(); }
    void ButtonPressed();
    // The reward was earned: the event, then the indicator off.
    void OnAdWatched();
    // Any other result: only the indicator off.
    void OnAdFailed();
    bool inProgressShown() const;

    // A button of the screens' look with its indicator over it, on the card at x, fromBottom.
    static AdButtonWithProgress* Create(Engine::Transform* parent, const char* name, const char* label,
                                        WhatAdDoes placement, float x, float fromBottom);

private:
    void SetInProgress(bool shown);

    Engine::Subscription click_;
};

} // namespace Roadix
