/*
 * Shows, hides, turns and recolours one skin's model, painting through the materials listed in
 * colorMaterials.
 */
#include "game/meta/Skins/CarSkinPreview.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/sdl/Material.h"

namespace Roadix {

void CarSkinPreview::Show() { gameObject()->SetActive(true); }

void CarSkinPreview::Hide() { gameObject()->SetActive(false); }

void CarSkinPreview::SetNewColor(Engine::Color color, int textureIndex)
{
    color_ = color;
    // Depends on newVersion_, so SetIsNewVersion has to be called before the colour is set.
    textureIndex_ = newVersion_ ? textureIndex : -1;
    for (const auto& material : colorMaterials)
        if (material) material->color = color;
}

void CarSkinPreview::Rotate(float angle) { transform()->Rotate(Engine::Vector3(0, angle, 0)); }

void CarSkinPreview::Update()
{
    // At the default speed of 1 a full turn takes 360 frames.
    if (isRotating) Rotate(rotateSpeed);
}

} // namespace Roadix
