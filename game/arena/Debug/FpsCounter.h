#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Text;
}

namespace Roadix {

class OptimizationSettings;

// A label showing the frame rate of a single frame (the whole part of 1 / its real length),
// refreshed once per second of real time, whatever the game's time scale.
class FpsCounter : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> counterText;
    float _hudRefreshRate = 1;
    float _timer = 0;

    void Update() override;

    // A label in the top-left corner of the canvas, on its own object, and its counter.
    static FpsCounter* Create(Engine::Transform* canvas);
    // The scene's counter: made hidden and handed to the switches, whose debug page shows it.
    static FpsCounter* Install(OptimizationSettings& optimization, Engine::Transform* canvas);
};

} // namespace Roadix
