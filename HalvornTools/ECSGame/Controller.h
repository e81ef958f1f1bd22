#pragma once

#include "platform/ecs/SystemBase.h"

namespace Ecs {
class World;
}

namespace HalvornTools::ECSGame {

class GameRoot;

// Game logic over the entity world. One object per concrete class, made by the game root
// through the world's system registry and stepped only by the root: Update() every
// updateEvery() loop steps, OnFixedUpdate every fixed step, InitDefault and OnInited during a
// world initialisation. The object outlives world resets, so its own fields do too.
class Controller : public Ecs::SystemBase {
public:
    // Root time elapsed between the previous update and this one; 0 on the first update.
    float deltaTime = 0;
    // Root time of the last update; -1 until the first one.
    float time = -1;

    // Builds this controller's part of a default world (first launch, failed load, reset).
    virtual void InitDefault() {}
    // After the world data is set, loaded or default.
    virtual void OnInited() {}
    // Updated on every updateEvery()-th loop step.
    virtual int updateEvery() const { return 1; }
    virtual void OnFixedUpdate(float fixedDeltaTime) {}

    // Sets deltaTime and time from the root's clock, then OnUpdate().
    void Update();

    // The root's controller stored under class T; throws std::out_of_range when none is.
    template <class T> static T& Get();
    // The player's money, through the root's money controller.
    double money() const;

protected:
    Controller() = default;

    void OnUpdate() override {}

    // The live root; throws Engine::MissingReferenceError when none lives.
    static GameRoot& root();
    // The active entity world; throws Ecs::EcsError when none is set.
    static Ecs::World& manager();
};

} // namespace HalvornTools::ECSGame

#include "HalvornTools/ECSGame/GameRoot.h"

namespace HalvornTools::ECSGame {

template <class T> T& Controller::Get() { return root().Get<T>(); }

} // namespace HalvornTools::ECSGame
