#pragma once

#include "HalvornTools/ECSGame/Shared/GameRunningType.h"
#include "HalvornTools/Time/GameClock.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace HalvornTools::ECSGame {

// The root of a game's entity world: its clock and how it is stepped. One live root per scene;
// game time reads the live one.
class GameRoot : public Engine::Behaviour, public GameClock {
public:
    // The root registered last; the handle reads gone once that root is destroyed and empty
    // before any root was created.
    static const Engine::Ref<GameRoot>& instance() { return instance_; }

    // Game time: the sum of the deltas of the loop steps run since the world was initialised.
    float time() const override { return time_; }
    // The delta of the last loop step run.
    float deltaTime() const override { return deltaTime_; }

    // The root's time multiplier; setting it re-applies the engine's time scale.
    float timeSpeed() const override { return _timeSpeed; }
    virtual void SetTimeSpeed(float value);

    // Read each frame, so a change takes effect from the next frame.
    GameRunningType runningType = GameRunningType::Auto;
    GameRunningType loopRunningType() const override { return runningType; }
    void SetLoopRunningType(GameRunningType type) override { runningType = type; }
    // While set, loop steps do nothing.
    bool paused = false;

    // One loop step with the given delta, for owners that step the loop themselves.
    void UpdateManual(float deltaTime) { UpdatePlayerLoop(deltaTime); }

    void Awake() override;
    void Update() override;

protected:
    GameRoot() = default;
    GameRoot(const GameRoot& other) = default;

    void UpdatePlayerLoop(float deltaTime);

private:
    static inline Engine::Ref<GameRoot> instance_;

    float time_ = 0;
    float deltaTime_ = 0;
    float _timeSpeed = 1;
};

} // namespace HalvornTools::ECSGame
