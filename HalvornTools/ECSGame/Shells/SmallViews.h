#pragma once

// Small ready-made views for games built on the framework: scene references only; the
// single-instance ones register their instance on creation.

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"

namespace Engine::UI {
class Text;
}
namespace HalvornTools::UI {
class TweenInTime;
}

namespace HalvornTools::ECSGame {

class CoreGameView : public HalvornTools::ComponentHasInstance<CoreGameView> {
public:
    Engine::Ref<Engine::GameObject> shownParent;
};

class GainedRewardView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Text> rewardText;
    Engine::Ref<HalvornTools::UI::TweenInTime> tween;
    float duration = 0.5f;
};

class StarView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> starParent;
};

class LevelBasedView : public HalvornTools::ComponentHasInstance<LevelBasedView> {
public:
    Engine::Ref<Engine::UI::Text> levelText;
};

} // namespace HalvornTools::ECSGame
