/*
 * Builds the share dialog's template in code and registers it under a name while statics are
 * initialised, so that Show can open it by that name. Show fills in the labels and then waits on
 * the two buttons. The static success flag is handed to that wait, so dialogs of this type share
 * one answer.
 */
#include "HalvornTools/services/Share/ShareNativeWindow.h"

#include "HalvornTools/services/NativeDialogAnswer.h"
#include "HalvornTools/services/NativeDialogLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"

#include <stdexcept>

namespace HalvornTools::Share {

namespace {

void BuildDialog(Engine::GameObject& root)
{
    auto* dialog = root.AddComponent<ShareNativeWindow>();
    const auto parts = Services::NativeDialogLayout::Build(root, "Share", "", "Share", "Cancel");
    dialog->okButton = Engine::Ref<Engine::UI::Button>(parts.ok);
    dialog->cancelButton = Engine::Ref<Engine::UI::Button>(parts.cancel);
    dialog->title = Engine::Ref<Engine::UI::Text>(parts.title);
    dialog->text = Engine::Ref<Engine::UI::Text>(parts.text);
}

// The comma expression makes an initialiser out of a void call.
const bool kRegistered = (ShareNativeWindow::RegisterBuiltInTemplate(), true);

} // namespace

void ShareNativeWindow::RegisterBuiltInTemplate() { Engine::Templates::Register(kTemplateName, BuildDialog); }

Engine::Task<bool> ShareNativeWindow::Show(std::string title, std::string text)
{
    auto* dialog = dynamic_cast<ShareNativeWindow*>(NativeWindow::Show(kTemplateName));
    // The cast gives null for a missing window as well as for one of another type.
    if (!dialog) throw std::logic_error(std::string("The template ") + kTemplateName + " is not a share dialog");
    if (auto* label = dialog->title.Get()) label->text = title;
    if (auto* label = dialog->text.Get()) label->text = text;
    co_return co_await Services::AwaitDialogAnswer(*dialog, dialog->okButton.Get(), dialog->cancelButton.Get(),
                                                   dialog->buttons_, success);
}

} // namespace HalvornTools::Share
