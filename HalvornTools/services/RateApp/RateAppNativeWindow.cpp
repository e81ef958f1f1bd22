/*
 * Registers a template for the native-style rating dialog under kTemplateName and shows the dialog
 * by that same name. BuildDialog adds the component, lets NativeDialogLayout make the parts, and
 * keeps the layout's ok button as the dialog's close button.
 */
#include "HalvornTools/services/RateApp/RateAppNativeWindow.h"

#include "HalvornTools/services/NativeDialogLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"

namespace HalvornTools::RateApp {

namespace {

void BuildDialog(Engine::GameObject& root)
{
    auto* dialog = root.AddComponent<RateAppNativeWindow>();
    const auto parts = Services::NativeDialogLayout::Build(root, "Rate us", "Enjoying the game? Tell us in the store.",
                                                           "Close", "");
    dialog->close = Engine::Ref<Engine::UI::Button>(parts.ok);
}

// The comma expression exists for its side effect: initialising this constant registers the
// template, and the stored value is just true.
const bool kRegistered = (RateAppNativeWindow::RegisterBuiltInTemplate(), true);

} // namespace

void RateAppNativeWindow::RegisterBuiltInTemplate() { Engine::Templates::Register(kTemplateName, BuildDialog); }

RateAppNativeWindow* RateAppNativeWindow::ShowDialog()
{
    // Gives null when the window shown is not a RateAppNativeWindow, for instance if another
    // template was registered under the name.
    return dynamic_cast<RateAppNativeWindow*>(NativeWindow::Show(kTemplateName));
}

} // namespace HalvornTools::RateApp
