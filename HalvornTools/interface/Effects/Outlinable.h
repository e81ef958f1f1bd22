#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/sdl/Material.h"

#include <memory>
#include <vector>

namespace HalvornTools::Outline {

// Switches an object's outline on and off: its outline objects (built beforehand, see
// OutlineBuilder) and the copies drawn over them go on and off together.
class Outlinable : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> outlinables;
    std::vector<Engine::Ref<Engine::GameObject>> cloneOverOutlinables;
    // Building data only.
    std::shared_ptr<Engine::Material> outlineMat;
    float weldDist = 0.01f;

    // The first outline object is active by its own flag (false without any).
    bool outlined() const;
    // Outline objects in order, then the copies over them; gone objects are skipped.
    void SetOutlined(bool value);
};

} // namespace HalvornTools::Outline
