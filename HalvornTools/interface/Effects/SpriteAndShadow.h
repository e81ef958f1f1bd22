#pragma once

#include "platform/engine/ui/Sprite.h"

#include <memory>

namespace HalvornTools {

// A picture and its shadow, shown together.
struct SpriteAndShadow {
    std::shared_ptr<Engine::UI::Sprite> pic;
    std::shared_ptr<Engine::UI::Sprite> shadow;
};

} // namespace HalvornTools
