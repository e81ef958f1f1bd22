#pragma once

#include "platform/engine/math/Vector2.h"

namespace Engine {
class GameObject;
class Transform;
}
namespace Engine::UI {
class Image;
class Text;
}

namespace Roadix {

// The countdown the second-chance screens share: whole seconds left on a label, the share left
// on a bar, the refuse button shown after a delay.
struct ChanceCountdown {
    // Advances elapsed by deltaTime and refreshes the label, the bar and the refuse button (each
    // may be null). Answers whether the countdown has run out.
    static bool Step(float& elapsed, float deltaTime, int length, int refuseDelay, Engine::UI::Text* label,
                     Engine::UI::Image* bar, Engine::GameObject* refuseButton);
    // A horizontal bar on a darker track, centred horizontally the given distance below the
    // parent's top; answers the filled image.
    static Engine::UI::Image* CreateBar(Engine::Transform* parent, float fromTop, Engine::Vector2 size);
};

} // namespace Roadix
