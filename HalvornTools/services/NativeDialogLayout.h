#pragma once

#include <string>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class Button;
class Text;
}

namespace HalvornTools::Services {

// The look of the services' system-style dialogs (permission, share imitation, rating): a
// canvas of their own above everything (they live outside the window root), a dimmed screen
// and a card with a title, a text and one or two buttons, from generated art.
struct NativeDialogLayout {
    Engine::UI::Text* title = nullptr;
    Engine::UI::Text* text = nullptr;
    Engine::UI::Button* ok = nullptr;
    // None when cancelLabel is empty.
    Engine::UI::Button* cancel = nullptr;

    static constexpr int kSortingOrder = 500;

    // Builds the dialog on root, whose NativeWindow the caller adds.
    static NativeDialogLayout Build(Engine::GameObject& root, const std::string& title, const std::string& text,
                                    const std::string& okLabel, const std::string& cancelLabel);
};

} // namespace HalvornTools::Services
