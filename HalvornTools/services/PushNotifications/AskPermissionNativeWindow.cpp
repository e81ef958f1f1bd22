#include "HalvornTools/services/PushNotifications/AskPermissionNativeWindow.h"

#include "HalvornTools/services/NativeDialogAnswer.h"
#include "HalvornTools/services/NativeDialogLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"

#include <stdexcept>

namespace HalvornTools::PushNotifications {

namespace {

void BuildDialog(Engine::GameObject& root)
{
    auto* dialog = root.AddComponent<AskPermissionNativeWindow>();
    const auto parts = Services::NativeDialogLayout::Build(root, "Notifications",
                                                           "Allow the game to remind you when something is ready?",
                                                           "Allow", "Not now");
    dialog->okButton = Engine::Ref<Engine::UI::Button>(parts.ok);
    dialog->cancelButton = Engine::Ref<Engine::UI::Button>(parts.cancel);
}

const bool kRegistered = (AskPermissionNativeWindow::RegisterBuiltInTemplate(), true);

} // namespace

void AskPermissionNativeWindow::RegisterBuiltInTemplate() { Engine::Templates::Register(kTemplateName, BuildDialog); }

Engine::Task<bool> AskPermissionNativeWindow::ShowDialog()
{
    auto* dialog = dynamic_cast<AskPermissionNativeWindow*>(NativeWindow::Show(kTemplateName));
    if (!dialog) throw std::logic_error(std::string("The template ") + kTemplateName + " is not a permission dialog");
    co_return co_await Services::AwaitDialogAnswer(*dialog, dialog->okButton.Get(), dialog->cancelButton.Get(),
                                                   dialog->buttons_, success);
}

} // namespace HalvornTools::PushNotifications
