#pragma once

#include "platform/engine/Behaviour.h"

#include <functional>

namespace Roadix {

// A screen of the game, shown exactly while its object is active. What follows it is the
// on-hide callback its opener gave: Hide(true) runs it, Hide(false) only closes.
class UIMenuBase : public Engine::Behaviour {
public:
    std::function<void()> onHide;
    bool visible = false;

    virtual void Show();
    virtual void Hide(bool goToMainMenu);

protected:
    UIMenuBase() = default;
    UIMenuBase(const UIMenuBase& other) = default;
};

} // namespace Roadix
