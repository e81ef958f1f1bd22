#pragma once

namespace Roadix {

// Places the arena in the current scene: settings, main camera with the follow camera, and the
// scene context that runs the arena's installers.
void CreateArenaScene();

} // namespace Roadix
