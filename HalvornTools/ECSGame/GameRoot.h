#pragma once

#include "HalvornTools/ECSGame/GameRunningType.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace HalvornTools::ECSGame {

// The root of a game's entity world: its clock and how it is stepped. One live root per scene.
class GameRoot : public Engine::Behaviour {
public:
    // The root registered last; the handle reads gone once that root is destroyed and empty
    // before any root was created.
    static const Engine::Ref<GameRoot>& instance() { return instance_; }

    // Game time: the sum of the deltas of the loop steps run since the world was initialised.
    float time() const { return time_; }
    // The delta of the last loop step run.
    float deltaTime() const { return deltaTime_; }

    // The root's time multiplier; setting it re-applies the engine's time scale.
    virtual float timeSpeed() const { return _timeSpeed; }
    virtual void SetTimeSpeed(float value);

    // Read each frame, so a change takes effect from the next frame.
    GameRunningType runningType = GameRunningType::Auto;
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
