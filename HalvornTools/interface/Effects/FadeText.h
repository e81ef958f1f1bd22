#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/Text.h"

#include <string>

namespace Engine {
class Transform;
}

namespace HalvornTools::UI {

// A floating text: the component in the scene is the hidden template; each PlayInstance
// shows its own copy at a world position that drifts by move while fading out over
// duration, then removes it. Runs on the scaled frame delta.
class FadeText : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> label;
    float duration = 1.0f;
    Engine::Vector3 move = Engine::Vector3(10.0f, 30.0f, 0.0f);

    // Completes once the copy has been removed.
    Engine::Task<> PlayInstance(std::string text, Engine::Vector3 worldCoo, Engine::Transform* parent);
};

} // namespace HalvornTools::UI
