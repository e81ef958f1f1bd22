#pragma once

namespace Engine {
class Runtime;
}

namespace Roadix {

// What the game does between making the engine and running its window loop: the drawing
// passes (cameras, then particles; the UI hooks itself in after them), the game scene and the
// frame rate. Every pass is installed once, so each mesh is drawn once per camera.
void SetUpGame(Engine::Runtime& runtime);

} // namespace Roadix
