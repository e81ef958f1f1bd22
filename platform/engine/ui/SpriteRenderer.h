#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"

#include <memory>

namespace Engine {
struct Material;
class MeshRenderer;
struct Mesh;
}

namespace Engine::UI {

class Sprite;

// A sprite in the world: a quad in the object's x/y plane, sprite pixels over pixelsPerUnit
// world units, centred on the object, drawn by the cameras through a mesh renderer on the same
// object (added when missing). Changes apply at once.
class SpriteRenderer : public Behaviour {
public:
    const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color color() const { return color_; }
    void SetColor(Color color);
    bool flipX() const { return flipX_; }
    void SetFlipX(bool flip);
    bool flipY() const { return flipY_; }
    void SetFlipY(bool flip);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Picks up the sprite's texture once a window exists.
    void LateUpdate() override;

    SpriteRenderer() = default;
    // The copy's mesh renderer is its object's own.
    SpriteRenderer(const SpriteRenderer& other);

private:
    MeshRenderer* Target();
    void Rebuild();

    std::shared_ptr<Sprite> sprite_;
    Color color_ = Color::white;
    bool flipX_ = false;
    bool flipY_ = false;
    Ref<MeshRenderer> meshRenderer_;
    std::shared_ptr<Material> material_;
};

} // namespace Engine::UI
