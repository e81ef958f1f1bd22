/*
 * Creates a dialog from a named template, wires its close button and destroys its object on
 * closing. The static Show builds and checks the copy, then hands over to the virtual Show, so a
 * derived dialog can add its own set-up.
 */
#include "HalvornTools/interface/NativeWindow.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"

#include <stdexcept>

namespace HalvornTools::UI {

NativeWindow* NativeWindow::Show(const std::string& path)
{
    const Engine::Template* source = Engine::Templates::Find(path);
    if (!source) throw std::logic_error("No built-in template " + path);
    Engine::GameObject* copy = source->Instantiate(nullptr);
    if (!copy) throw std::logic_error("Built-in template " + path + " could not be built");
    auto* dialog = copy->GetComponent<NativeWindow>();
    if (!dialog) {
        // The copy is already in the scene, so it is removed before throwing; otherwise it would
        // stay there with no owner.
        Engine::Object::DestroyImmediate(copy);
        throw std::logic_error("Built-in template " + path + " has no NativeWindow on its root");
    }
    dialog->Show();
    return dialog;
}

void NativeWindow::Show()
{
    if (Engine::UI::Button* button = close.Get()) {
        // The handler holds a Ref, not a bare this, so a click that comes after the dialog is gone
        // does nothing.
        Engine::Ref<NativeWindow> self(this);
        closeSubscription_ = button->onClick.Subscribe([self] {
            if (self) self->OnClosePressed();
        });
    }
}

void NativeWindow::OnClosePressed() { Close(); }

void NativeWindow::Close() { Engine::Object::Destroy(gameObject()); }

} // namespace HalvornTools::UI
