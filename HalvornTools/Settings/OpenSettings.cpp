#include "HalvornTools/Settings/OpenSettings.h"

#include "HalvornTools/Settings/SettingsWindow.h"
#include "platform/engine/ui/Button.h"

namespace HalvornTools {

void OpenSettings::Awake()
{
    Engine::UI::Button* pressed = button.Get();
    if (!pressed) return;
    Engine::Ref<OpenSettings> self(this);
    subscriptions_ += pressed->onClick.Subscribe([self] {
        if (self) self->OnOpenSettingsPressed();
    });
}

void OpenSettings::OnOpenSettingsPressed() { SettingsWindow::Show(); }

} // namespace HalvornTools
