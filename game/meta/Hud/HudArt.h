#pragma once

#include <memory>

namespace Engine::UI {
class Sprite;
}

namespace Roadix::HudArt {

// Pictures of the match's HUD drawn in code, made once and shared.
// A gold coin with a darker rim: the coin's notice line.
std::shared_ptr<Engine::UI::Sprite> Coin();
// A red badge with a white cross: the kill's notice line.
std::shared_ptr<Engine::UI::Sprite> Kill();
// A gold crown: the scoreboard's mark of a crowned driver.
std::shared_ptr<Engine::UI::Sprite> Crown();

} // namespace Roadix::HudArt
