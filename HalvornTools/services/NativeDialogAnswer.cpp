#include "HalvornTools/services/NativeDialogAnswer.h"

#include "HalvornTools/interface/NativeWindow.h"
#include "platform/engine/Awaitables.h"
#include "platform/engine/ui/Button.h"

namespace HalvornTools::Services {

Engine::Task<bool> AwaitDialogAnswer(UI::NativeWindow& dialog, Engine::UI::Button* ok, Engine::UI::Button* cancel,
                                     Engine::Subscriptions& buttons, bool& success)
{
    Engine::Ref<UI::NativeWindow> self(&dialog);
    bool* answer = &success;
    if (ok)
        buttons += ok->onClick.Subscribe([self, answer] {
            if (!self) return;
            *answer = true;
            self->Close();
        });
    if (cancel)
        buttons += cancel->onClick.Subscribe([self] {
            if (self) self->Close();
        });
    success = false;
    while (self) co_await Engine::EndOfFrame{};
    co_return *answer;
}

} // namespace HalvornTools::Services
