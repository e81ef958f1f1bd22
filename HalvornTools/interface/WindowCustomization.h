#pragma once

#include "platform/engine/Behaviour.h"

#include <memory>

namespace Engine::UI {
class Font;
class Image;
class Sprite;
class Text;
}

namespace HalvornTools::UI {

// Applies fonts and pictures from a module's settings object to a window when its template
// copy is created.
class WindowCustomization : public Engine::Behaviour {
public:
    void Awake() override;
    virtual void Customize() = 0;

protected:
    WindowCustomization() = default;
    WindowCustomization(const WindowCustomization& other) = default;

    // Each sets only when both the target and the value exist.
    static void SetFont(Engine::UI::Text* label, const std::shared_ptr<Engine::UI::Font>& font);
    static void SetPic(Engine::UI::Image* image, const std::shared_ptr<Engine::UI::Sprite>& picture);
};

} // namespace HalvornTools::UI
