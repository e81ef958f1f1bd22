#pragma once

#include "HalvornTools/Time/GameTime.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/ui/Button.h"

namespace HalvornTools::DebugTools {

// Stops and resumes the game root's stepping of its controllers and view controllers (the live
// game clock's loop).
class DebugControllersPerformance : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Button> enableButton;
    Engine::Ref<Engine::UI::Button> disableButton;

    static GameClock* root() { return GameTime::clock(); }

    // Nothing without a live root.
    void SetControllersEnabled(bool enabled);
    void ShowEnabled(bool enabled);

    void Awake() override;

private:
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
