#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class GameObject;
class Transform;
}
namespace Engine::UI {
class Button;
class Image;
class Sprite;
class Text;
}

namespace HalvornTools::RateApp::WindowArt {

// The look shared by the rate prompt's windows, from generated art.
inline const Engine::Color kInk(0.15f, 0.17f, 0.22f, 1.0f);
inline const Engine::Color kUnlitStar(0.80f, 0.82f, 0.86f, 1.0f);
inline const Engine::Color kLitStar(1.0f, 0.76f, 0.11f, 1.0f);

// Dims the window's root and puts a rounded card in its middle.
Engine::Transform* Card(Engine::GameObject& root, Engine::Vector2 size);
Engine::UI::Text* Title(Engine::Transform* card, const std::string& text);
// A small cross in the card's top-right corner.
Engine::UI::Button* CloseButton(Engine::Transform* card);
// The blue button at the bottom of the card.
Engine::UI::Button* MainButton(Engine::Transform* card, const std::string& name, const std::string& label);
// A white five-pointed star, tinted by the image's colour.
std::shared_ptr<Engine::UI::Sprite> StarSprite();

// A grey star and, over it, its gold look (which takes no taps).
struct Star {
    Engine::UI::Image* unlit = nullptr;
    Engine::UI::Image* lit = nullptr;
};
// Five stars in a row above the card's middle, "Star1" to "Star5"; each gold look is a child
// named litName.
std::vector<Star> StarRow(Engine::Transform* card, const std::string& litName);

} // namespace HalvornTools::RateApp::WindowArt
