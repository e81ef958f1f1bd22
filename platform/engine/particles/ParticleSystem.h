#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/EventToken.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"

#include <memory>
#include <vector>

namespace Engine {

class Renderer;
class Runtime;
struct Material;

// A small burst emitter: each cycle of duration seconds starts with burstCount particles at
// the object's world position; each flies with startVelocity plus startSpeed in a random
// direction, falls by gravity and dies after lifetime seconds. Simulated in Update with the
// scaled frame delta, so it stands still while the game is paused; particles live in world
// space, so moving the object does not drag those already emitted.
class ParticleSystem : public Behaviour {
public:
    struct Particle {
        Vector3 position;
        Vector3 velocity;
        float age = 0.0f;
    };

    // Seconds of one emission cycle: a one-shot emitter stops emitting after it, a looping
    // one bursts again.
    float duration = 1.0f;
    bool looping = false;
    // Play whenever the object becomes active (so showing a pooled effect starts it).
    bool playOnAwake = true;
    int burstCount = 10;
    float lifetime = 1.0f;
    Vector3 startVelocity = Vector3::zero;
    float startSpeed = 1.0f;
    // Edge of the square each particle is drawn as, in world units.
    float startSize = 0.1f;
    Color startColor = Color::white;
    // Alpha falls to 0 over each particle's life.
    bool fadeOut = true;
    // World-space acceleration.
    Vector3 gravity = Vector3::zero;
    // Null: flat quads of the particles' colour.
    std::shared_ptr<Material> material;

    // Restarts the cycle and emits the first burst now.
    void Play();
    // Stops emitting; live particles fly on until they die unless clear.
    void Stop(bool clear = false);
    // Emitting, or particles still alive.
    bool isPlaying() const { return emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<Particle>& particles() const { return particles_; }
    // Emits count particles now (negative counts nothing).
    void Emit(int count);

    // Advances the simulation by dt seconds (Update does it with the scaled frame delta).
    void Simulate(float dt);

    // Draws the live particles as one instanced batch of quads turned by facing (the
    // camera's rotation, so they face it).
    void Submit(Renderer& renderer, Quaternion facing) const;
    // Enabled systems on active objects, in the order they were enabled.
    static std::vector<ParticleSystem*> enabledSystems();
    static void SubmitAll(Renderer& renderer, Quaternion facing);
    // Adds the particles to the current window's draw list every frame, before the cameras
    // render, facing the main camera (the first camera when none is tagged main).
    // Installing it again adds nothing.
    static EventToken InstallRendering(Runtime& runtime);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    ParticleSystem() = default;
    // A copy has the settings only: it starts without particles, like a fresh system.
    ParticleSystem(const ParticleSystem& other);

private:
    std::vector<Particle> particles_;
    bool emitting_ = false;
    float cycleTime_ = 0.0f;
};

} // namespace Engine
