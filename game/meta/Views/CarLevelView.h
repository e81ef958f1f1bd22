#pragma once

#include "HalvornTools/ECSGame/Player/Level/PlayerLevelView.h"

#include <string>

namespace Roadix {

// The player's level as the framework shows it, plus a second copy of the display refreshed on
// demand (the garage refreshes it when it opens) and a crown badge beside the level, whose row
// is laid out again whenever the level text changes.
class CarLevelView : public HalvornTools::ECSGame::Player::Level::PlayerLevelView {
public:
    Engine::Ref<Engine::GameObject> crownIcon;
    Engine::Ref<Engine::UI::Text> level1;
    std::string levelFormat1;
    Engine::Ref<Engine::UI::Slider> exp1;
    Engine::Ref<Engine::UI::Image> expFilledSprite1;
    Engine::Ref<Engine::GameObject> levelupParent1;
    Engine::Ref<HalvornTools::UI::TweenInTime> levelupEffect1;
    std::string prevLevel;

    void ForceUpdate();
    void Rebuild();
    void LateUpdate() override;

    // Layout rebuilds so far (one per change of the level text).
    int rebuilds() const { return rebuilds_; }

private:
    int rebuilds_ = 0;
};

} // namespace Roadix
