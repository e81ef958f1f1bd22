#pragma once

#include "game/arena/Settings/AISettings.h"
#include "game/arena/Settings/BonusSettings.h"
#include "game/arena/Settings/CarSettings.h"
#include "game/arena/Settings/DebugSettings.h"
#include "game/arena/Settings/GeneralSettings.h"
#include "game/arena/Settings/MapSettings.h"
#include "game/arena/Settings/OptimizationSettings.h"
#include "game/arena/Settings/PlayerSettings.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"

#include <string>

namespace Roadix {

// The holder of the arena's settings components, which sit on one scene object; it also hosts
// the arena's timed routines (it is the arena's one scene component that always lives).
// The quest balance belongs to the meta game above the arena and is reached through its own
// class's instance.
class Settings : public Engine::Behaviour {
public:
    Engine::Color minimapMeColor = Engine::Color::green;
    Engine::Color minimapEnemyColor = Engine::Color::red;
    Engine::Ref<GeneralSettings> generalSettings;
    Engine::Ref<MapSettings> mapSettings;
    Engine::Ref<BonusSettings> bonusSettings;
    Engine::Ref<PlayerSettings> playerSettings;
    Engine::Ref<AISettings> aiSettings;
    Engine::Ref<CarSettings> carSettings;
    Engine::Ref<DebugSettings> debugSettings;
    Engine::Ref<OptimizationSettings> optimizationSettings;
    float nodeSize = 5;

    float HalfNodeSize() const { return nodeSize * 0.5f; }

    // The last created holder (reads as gone once destroyed).
    static const Engine::Ref<Settings>& instance() { return instance_; }

    void Awake() override { instance_ = Engine::Ref<Settings>(this); }

    // A scene object with every settings component at its constructor defaults, wired into a
    // new holder, which is returned.
    static Settings* CreateSceneObject(const std::string& name = "Settings", Engine::Transform* parent = nullptr);

private:
    static inline Engine::Ref<Settings> instance_;
};

} // namespace Roadix
