#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Image;
}

namespace HalvornTools::Internet {

// The spinner shown while something waits for the network: a radially filled picture that
// turns and fills on real time, so it keeps moving while the game is paused.
class InternetProgressView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Image> pic;
    // Degrees per second of real time.
    float speed1 = 0.1f;
    // The fill grows by speed2 / 360 per second of real time, wrapping to 0.
    float speed2 = 0.2f;

    void Update() override;
};

} // namespace HalvornTools::Internet
