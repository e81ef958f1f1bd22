/*
 * Draws a sprite as a textured quad by filling in a mesh renderer on the same object. Rebuild does
 * the work: it finds or adds the renderer, makes a new mesh and updates a material owned by this
 * component. Setters and enable events call it, while LateUpdate only replaces a missing or
 * invalid texture.
 */
#include "platform/engine/ui/SpriteRenderer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/Mesh.h"
#include "platform/engine/sdl/MeshRenderer.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/ui/Sprite.h"

namespace Engine::UI {

// The renderer reference and material stay empty, so the copy makes its own and tinting it leaves
// the source unchanged.
SpriteRenderer::SpriteRenderer(const SpriteRenderer& other)
    : Behaviour(other), sprite_(other.sprite_), color_(other.color_), flipX_(other.flipX_), flipY_(other.flipY_)
{
}

MeshRenderer* SpriteRenderer::Target()
{
    if (MeshRenderer* existing = meshRenderer_.Get()) return existing;
    // Without an object there is nowhere to add a renderer; Rebuild then does nothing.
    if (!gameObject()) return nullptr;
    MeshRenderer* renderer = GetComponent<MeshRenderer>();
    if (!renderer) renderer = gameObject()->AddComponent<MeshRenderer>();
    meshRenderer_ = Ref<MeshRenderer>(renderer);
    return renderer;
}

void SpriteRenderer::Rebuild()
{
    MeshRenderer* renderer = Target();
    if (!renderer) return;
    // Set before the early return, so clearing the sprite also hides the old quad.
    renderer->SetEnabled(isActiveAndEnabled() && sprite_ != nullptr);
    if (!sprite_) return;
    const Rect r = sprite_->rect();
    const float ppu = sprite_->pixelsPerUnit > 0.0f ? sprite_->pixelsPerUnit : 100.0f;
    // A 200 pixel wide rect at 100 pixels per unit is 2 units wide, so hw is 1.
    const float hw = r.width / ppu / 2.0f, hh = r.height / ppu / 2.0f;
    const Rect uv = sprite_->uv();
    float u0 = uv.xMin(), u1 = uv.xMax(), v0 = uv.yMin(), v1 = uv.yMax();
    // Flipping swaps texture coordinates and leaves the corners in place.
    if (flipX_) std::swap(u0, u1);
    if (flipY_) std::swap(v0, v1);
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {Vector3(-hw, -hh, 0.0f), Vector3(-hw, hh, 0.0f), Vector3(hw, hh, 0.0f), Vector3(hw, -hh, 0.0f)};
    mesh->uv = {Vector2(u0, v0), Vector2(u0, v1), Vector2(u1, v1), Vector2(u1, v0)};
    // Both windings, so the sprite shows from either side.
    mesh->triangles = {0, 1, 2, 0, 2, 3, 0, 2, 1, 0, 3, 2};
    renderer->mesh = mesh;
    if (!material_) material_ = std::make_shared<Material>();
    material_->name = sprite_->name();
    material_->color = color_;
    // May be null while no window exists; LateUpdate tries again.
    material_->texture = sprite_->texture();
    material_->renderQueue = Material::kTransparentQueue;
    renderer->material = material_;
}

void SpriteRenderer::SetSprite(std::shared_ptr<Sprite> sprite)
{
    sprite_ = std::move(sprite);
    Rebuild();
}

void SpriteRenderer::SetColor(Color color)
{
    color_ = color;
    // Colour lives in the material, so an existing one is changed without a new mesh.
    if (material_) material_->color = color;
    else Rebuild();
}

void SpriteRenderer::SetFlipX(bool flip)
{
    flipX_ = flip;
    Rebuild();
}

void SpriteRenderer::SetFlipY(bool flip)
{
    flipY_ = flip;
    Rebuild();
}

void SpriteRenderer::Awake() { Rebuild(); }

void SpriteRenderer::OnEnable() { Rebuild(); }

void SpriteRenderer::OnDisable()
{
    // Uses the stored reference, since Target could add a renderer just to switch it off.
    if (MeshRenderer* renderer = meshRenderer_.Get()) renderer->SetEnabled(false);
}

void SpriteRenderer::LateUpdate()
{
    if (sprite_ && material_ && (!material_->texture || !material_->texture->IsValid())) {
        if (auto texture = sprite_->texture()) material_->texture = texture;
    }
}

} // namespace Engine::UI
