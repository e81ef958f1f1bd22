#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/math/Color.h"

#include <memory>
#include <vector>

namespace Engine {
class Material;
}

namespace Roadix {

// The rotating garage and menu model of one skin; its painted parts take the car colour.
class CarSkinPreview : public Engine::Behaviour {
public:
    // Degrees per frame, not scaled by frame time.
    float rotateSpeed = 1.0f;
    bool isRotating = true;
    // The materials recoloured with the car colour.
    std::vector<std::shared_ptr<Engine::Material>> colorMaterials;

    Engine::Color Color() const { return color_; }
    bool IsNewVersion() const { return newVersion_; }
    void SetIsNewVersion(bool value) { newVersion_ = value; }

    void Show();
    void Hide();
    // textureIndex picks the skin's texture variant on a new-style skin (-1: none).
    void SetNewColor(Engine::Color color, int textureIndex);
    int textureIndex() const { return textureIndex_; }
    void BeginRotate() { isRotating = true; }
    void StopRotate() { isRotating = false; }
    void Rotate(float angle);

    void Update() override;

private:
    Engine::Color color_ = Engine::Color::white;
    bool newVersion_ = true;
    int textureIndex_ = -1;
};

} // namespace Roadix
