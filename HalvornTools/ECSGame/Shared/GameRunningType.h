#pragma once

namespace Reflect {
class Registry;
}

namespace HalvornTools::ECSGame {

// Who steps the game root's loop: the root itself every frame, or its owner.
enum class GameRunningType : int { Auto = 0, Manual = 1 };

// Describes the enumeration unless it is described already.
void RegisterGameRunningType(Reflect::Registry& registry);

} // namespace HalvornTools::ECSGame
