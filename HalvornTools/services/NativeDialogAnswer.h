#pragma once

#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"

namespace Engine::UI {
class Button;
}
namespace HalvornTools::UI {
class NativeWindow;
}

namespace HalvornTools::Services {

// The answer of a yes-or-no system-style dialog just shown: ok sets success and closes it,
// cancel only closes it (either may be missing); success starts false. Completes with success
// at the end of the first frame in which the dialog is gone. The bindings go into the dialog's
// own subscriptions; success is the dialog class's shared answer.
Engine::Task<bool> AwaitDialogAnswer(UI::NativeWindow& dialog, Engine::UI::Button* ok, Engine::UI::Button* cancel,
                                     Engine::Subscriptions& buttons, bool& success);

} // namespace HalvornTools::Services
