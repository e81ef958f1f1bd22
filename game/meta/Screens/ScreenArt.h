#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

#include <string>

namespace Engine {
class GameObject;
class Transform;
}
namespace Engine::UI {
class Button;
class Text;
}

namespace Roadix::ScreenArt {

// The look shared by the game's screens: a dimmed backdrop with a card, titles, labels and
// the buttons, laid out for a 1280 x 720 canvas by anchors, so they follow any window size.
inline const Engine::Color kInk(0.13f, 0.15f, 0.20f, 1.0f);
inline const Engine::Color kCard(0.97f, 0.97f, 0.98f, 1.0f);
inline const Engine::Color kMainButton(0.20f, 0.72f, 0.36f, 1.0f);
inline const Engine::Color kSecondButton(0.26f, 0.52f, 0.96f, 1.0f);
inline const Engine::Color kPlainButton(0.86f, 0.87f, 0.90f, 1.0f);
inline const Engine::Color kBackdrop(0.0f, 0.0f, 0.0f, 0.55f);

// A screen's root over the whole parent, inactive (screens start hidden).
Engine::GameObject* ScreenRoot(const std::string& name, Engine::Transform* parent);
// Dims the screen (and catches clicks meant for the arena) and puts a card in its middle.
Engine::Transform* Card(Engine::GameObject& root, Engine::Vector2 size);
// A line of text anchored to the card's top at the given distance below it.
Engine::UI::Text* Label(Engine::Transform* parent, const std::string& name, const std::string& text, float fontSize,
                        float fromTop, Engine::Color color = kInk);
// A press of the button plays the click through the sound player.
void Clicks(Engine::UI::Button& button);
// A button centred horizontally at x (from the centre), at the given height over the bottom,
// that clicks when pressed.
Engine::UI::Button* Button(Engine::Transform* parent, const std::string& name, const std::string& label,
                           Engine::Color color, Engine::Vector2 size, float x, float fromBottom);
// A small cross in the top-right corner; it clicks too.
Engine::UI::Button* CloseButton(Engine::Transform* parent);
// The text of a button's label.
std::string LabelOf(const Engine::UI::Button& button);

} // namespace Roadix::ScreenArt

namespace Roadix::ScreenArt {

// A caption on the left and its value on the right, the given distance below the top; answers
// the value's label.
Engine::UI::Text* Row(Engine::Transform* parent, const std::string& name, const std::string& caption, float fromTop);

} // namespace Roadix::ScreenArt

namespace Roadix::ScreenArt {

// A hidden screen of class T on a dimmed backdrop, with a card of the given size and its title;
// answers the screen and sets card.
template <typename T>
T* CardScreen(const std::string& name, Engine::Transform* parent, Engine::Vector2 size, const std::string& title,
              float titleSize, Engine::Transform*& card)
{
    Engine::GameObject* root = ScreenRoot(name, parent);
    T* screen = root->AddComponent<T>();
    card = Card(*root, size);
    Label(card, "Title", title, titleSize, 30);
    return screen;
}

} // namespace Roadix::ScreenArt

