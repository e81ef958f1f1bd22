/*
 * Puts a picture and its shadow on whichever displays are set, treating the image pair and the
 * renderer pair independently.
 */
#include "HalvornTools/interface/Effects/ImgAndShadow.h"

namespace HalvornTools {

void ImgAndShadow::Show(const SpriteAndShadow& sprites, bool setNativeSize)
{
    // The shadow is reached through its picture: without pic the shadow image is left untouched,
    // and likewise for the renderers.
    if (auto* image = pic.Get()) {
        image->sprite = sprites.pic;
        if (setNativeSize) image->SetNativeSize();
        // A pair whose shadow has gone shows its picture still.
        if (auto* shadowImage = shadow.Get()) {
            shadowImage->sprite = sprites.shadow;
            if (setNativeSize) shadowImage->SetNativeSize();
        }
    }
    if (auto* renderer = picRenderer.Get()) {
        renderer->SetSprite(sprites.pic);
        if (auto* shadowSprite = shadowRenderer.Get()) shadowSprite->SetSprite(sprites.shadow);
    }
}

} // namespace HalvornTools
