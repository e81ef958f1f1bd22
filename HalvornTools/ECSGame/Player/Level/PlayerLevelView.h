#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

#include <string>

namespace Engine::UI {
class Image;
class Slider;
class Text;
}
namespace HalvornTools::UI {
class TweenInTime;
}

namespace HalvornTools::ECSGame::Player::Level {

class PlayerLevelController;

// The player's level, the progress toward the next one and the level-up button, which can
// press itself autopressAfterSec seconds after a level-up becomes available.
class PlayerLevelView : public Engine::Behaviour {
public:
    // Required.
    Engine::Ref<Engine::UI::Text> level;
    // One placeholder {0} for the level; empty shows the bare number.
    std::string levelFormat;
    Engine::Ref<Engine::UI::Slider> exp;
    Engine::Ref<Engine::UI::Image> expFilledSprite;
    Engine::Ref<Engine::GameObject> levelupParent;
    Engine::Ref<HalvornTools::UI::TweenInTime> levelupEffect;
    // Below 0: no automatic press.
    float autopressAfterSec = -1;
    float remainingBeforeAutoPlay = 0;
    bool prevAvailable = false;

    // The root's level controller; null without a running root.
    PlayerLevelController* controller() const;

    // Closes every window, then takes one level-up.
    virtual void OnLevelupTapped();
    virtual bool autoLevelupAvailable() const { return true; }

    void Update() override;

private:
    bool missingReported_ = false;
};

} // namespace HalvornTools::ECSGame::Player::Level
