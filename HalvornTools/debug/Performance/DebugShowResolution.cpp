/*
 * Writes the size into the label once each time the component is enabled, so a later change of
 * size shows only after it has been enabled again.
 */
#include "HalvornTools/debug/Performance/DebugShowResolution.h"

#include "platform/engine/Format.h"
#include "platform/engine/sdl/Screen.h"

namespace HalvornTools::DebugTools {

void DebugShowResolution::OnEnable()
{
    auto* label = text.Get();
    if (!label) return;
    float width = static_cast<float>(Engine::Screen::width());
    float height = static_cast<float>(Engine::Screen::height());
    if (auto* shown = canvas.Get()) {
        const auto rect = shown->pixelRect();
        width = rect.width;
        height = rect.height;
    }
    label->text = Engine::Format("{0}x{1}", width, height);
}

} // namespace HalvornTools::DebugTools
