#pragma once

namespace Roadix {

// Name of the scene the game runs in.
inline constexpr const char* kGameSceneName = "Game";

// Registers the game scene's builder with the scene manager.
void RegisterGameScene();

} // namespace Roadix
