#pragma once

#include "HalvornTools/interface/NativeWindow.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"

#include <string>

namespace Engine::UI {
class Button;
class Text;
}

namespace HalvornTools::Share {

// An in-game imitation of the share sheet, for testing share flows.
class ShareNativeWindow : public UI::NativeWindow {
public:
    static constexpr const char* kTemplateName = "ShareNativeWindow";

    Engine::Ref<Engine::UI::Button> okButton;
    Engine::Ref<Engine::UI::Button> cancelButton;
    Engine::Ref<Engine::UI::Text> title;
    Engine::Ref<Engine::UI::Text> text;
    // The answer of the last dialog: true only when OK closed it.
    static inline bool success = false;

    // Shows the dialog from the built-in template with the texts; completes once it is gone.
    static Engine::Task<bool> Show(std::string title, std::string text);

    // Registers the built-in template (done at start-up; again after a test removed it).
    static void RegisterBuiltInTemplate();

private:
    Engine::Subscriptions buttons_;
};

} // namespace HalvornTools::Share
