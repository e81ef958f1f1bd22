#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

#include <functional>
#include <string>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Text;
}

namespace Roadix {

// The timed match's countdown at the top of the heads-up display: minutes and seconds of game
// time left ("6m 0s"); at zero it hides and runs its callback once.
class UITimeGamemodeTimer : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> timerText;

    void Show(float duration, std::function<void()> onTimeIsUp);
    // Drops the callback; the seconds left stay readable.
    void Hide();
    // Seconds left at the last refresh.
    float lastDuration() const { return timeLeft_; }
    bool running() const { return running_; }
    std::string text() const;

    void Update() override;

    static UITimeGamemodeTimer* Create(Engine::Transform* parent);

private:
    void Refresh();

    bool running_ = false;
    float timeLeft_ = 0;
    std::function<void()> onTimeIsUp_;
};

} // namespace Roadix
