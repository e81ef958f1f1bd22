#pragma once

#include <string>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Button;
}

namespace Roadix::CoinsButton {

// The player's coins as a button: a coin, the counted amount (a CarMoneyView) and a plus, at
// the top centre of the parent. Pressing it is meant to open the coins shop.
Engine::UI::Button* Create(Engine::Transform* parent, const std::string& name = "CoinsButton");

} // namespace Roadix::CoinsButton
