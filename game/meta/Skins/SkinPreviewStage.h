#pragma once

#include "platform/engine/Ref.h"

#include <memory>

namespace Engine {
class Camera;
class GameObject;
class Texture;
}

namespace Roadix {

class SkinManager;

// Where the menu and the garage see the car previews: the skin manager's previews stand far
// below the arena on a layer of their own, lit by nothing but a camera that draws that layer
// alone into a texture; the screens show the texture. The camera is on only while a preview
// is shown.
class SkinPreviewStage {
public:
    static constexpr int kPreviewLayer = 14;
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 360;

    // The stage for the skin manager: its object moves to the stage, its previews join the
    // preview layer as they are made, and its preview camera is the stage's.
    static Engine::Camera* Create(SkinManager& skins);
    // What the preview camera draws into; none without a window.
    static std::shared_ptr<Engine::Texture> texture();
    // Puts a preview (and everything under it) on the preview layer.
    static void MoveToPreviewLayer(Engine::GameObject& preview);
};

} // namespace Roadix
