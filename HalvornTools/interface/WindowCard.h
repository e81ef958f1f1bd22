#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/ui/TextAnchor.h"

#include <string>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace HalvornTools::UI {

class Window;

// Parts of the built-in windows' cards, drawn from generated art.
class WindowCard {
public:
    // A text that fills the card inside the given offsets from its corners.
    static Engine::UI::Text* AddText(Engine::Transform* card, const std::string& name, float fontSize, Engine::Color color,
                                     Engine::UI::TextAnchor anchor, Engine::Vector2 offsetMin, Engine::Vector2 offsetMax);
    // A button centred at the card's bottom, in the given colour with a white label, that closes
    // the window when pressed (nothing once the window is gone).
    static Engine::UI::Button* AddCloseButton(Engine::Transform* card, const std::string& name, const std::string& label,
                                              Engine::Vector2 size, float bottom, Engine::Color color, Window* window);
    // A small grey cross, "CloseButton", in the card's top-right corner; the caller binds it.
    static Engine::UI::Button* AddCross(Engine::Transform* card);
};

} // namespace HalvornTools::UI
