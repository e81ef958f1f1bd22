#pragma once

#include "HalvornTools/interface/Effects/SpriteAndShadow.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/SpriteRenderer.h"

namespace HalvornTools {

// The two displays of a picture and its shadow: interface images, sprite renderers in the
// world, or both. Within a pair both members are set.
struct ImgAndShadow {
    Engine::Ref<Engine::UI::Image> pic;
    Engine::Ref<Engine::UI::Image> shadow;
    Engine::Ref<Engine::UI::SpriteRenderer> picRenderer;
    Engine::Ref<Engine::UI::SpriteRenderer> shadowRenderer;

    // setNativeSize resizes the images to their sprites' own size.
    void Show(const SpriteAndShadow& sprites, bool setNativeSize);
};

} // namespace HalvornTools
