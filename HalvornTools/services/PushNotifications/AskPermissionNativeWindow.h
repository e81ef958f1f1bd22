#pragma once

#include "HalvornTools/interface/NativeWindow.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"

namespace Engine::UI {
class Button;
}

namespace HalvornTools::PushNotifications {

// The system-style question whether the game may send notifications.
class AskPermissionNativeWindow : public UI::NativeWindow {
public:
    static constexpr const char* kTemplateName = "AskPermissionNativeWindow";

    Engine::Ref<Engine::UI::Button> okButton;
    Engine::Ref<Engine::UI::Button> cancelButton;
    // The answer of the last dialog: true only when OK closed it.
    static inline bool success = false;

    // Shows the dialog from the built-in template and completes once it is gone.
    // (Not Show: that name is the dialog's own virtual step.)
    static Engine::Task<bool> ShowDialog();

    // Registers the built-in template (done at start-up; again after a test removed it).
    static void RegisterBuiltInTemplate();

private:
    Engine::Subscriptions buttons_;
};

} // namespace HalvornTools::PushNotifications
