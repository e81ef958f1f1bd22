/*
 * Runs the derived class's Customize on Awake; the setters it can use skip a null font or picture,
 * so the template's own look stays as the fallback.
 */
#include "HalvornTools/interface/WindowCustomization.h"

#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::UI {

void WindowCustomization::Awake() { Customize(); }

void WindowCustomization::SetFont(Engine::UI::Text* label, const std::shared_ptr<Engine::UI::Font>& font)
{
    if (label && font) label->font = font;
}

void WindowCustomization::SetPic(Engine::UI::Image* image, const std::shared_ptr<Engine::UI::Sprite>& picture)
{
    if (image && picture) image->sprite = picture;
}

} // namespace HalvornTools::UI
