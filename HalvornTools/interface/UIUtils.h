#pragma once

namespace Engine {
class Camera;
class Transform;
}
namespace Engine::UI {
class Canvas;
class Graphic;
}

namespace HalvornTools::UI {

class UIUtils {
public:
    // The root canvas of the nearest canvas at or above tr; null when there is none.
    static Engine::UI::Canvas* GetRootCanvas(const Engine::Transform* tr);
    // The root canvas's camera, else the main camera.
    static Engine::Camera* GetUICamera(const Engine::Transform* tr);
    static float GetAlpha(const Engine::UI::Graphic* item);
    // Keeps red, green and blue.
    static void SetAlpha(Engine::UI::Graphic* item, float alpha);
};

} // namespace HalvornTools::UI
