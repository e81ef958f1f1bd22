/*
 * Simulates bursts of particles on the CPU and draws each system as one instanced batch of quads.
 * Enabling a system adds it to a shared list and may start it; Update then ages, moves and removes
 * particles and emits new bursts as cycles end. The hook installed by InstallRendering walks that
 * list and submits every live system with one common facing. Simulation and drawing meet only in
 * the particle list, which Submit reads without changing.
 */
#include "platform/engine/particles/ParticleSystem.h"

#include "platform/engine/InstanceList.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Matrix4x4.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Material.h"
#include "platform/engine/sdl/Mesh.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/SceneRendering.h"
#include "platform/engine/sdl/Window.h"

#include <algorithm>

namespace Engine {

namespace {

InstanceList<ParticleSystem>& Enabled()
{
    // A function-local static is built on first use, so the list exists whichever system is
    // enabled first.
    static InstanceList<ParticleSystem> systems;
    return systems;
}

const Mesh& QuadMesh()
{
    static const Mesh quad = Mesh::Quad(1.0f);
    return quad;
}

const Material& DefaultMaterial()
{
    // Fallback for systems without a material. It uses the transparent queue, since fading works
    // through alpha.
    static const Material material{"Particles", Color::white, nullptr, Material::kTransparentQueue};
    return material;
}

} // namespace

// Copies the settings but not the live particles, the cycle clock or the emitting flag, so a copy
// doesn't continue the original's effect. A new setting must be added to this list too.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Behaviour(other), duration(other.duration), looping(other.looping), playOnAwake(other.playOnAwake),
      burstCount(other.burstCount), lifetime(other.lifetime), startVelocity(other.startVelocity),
      startSpeed(other.startSpeed), startSize(other.startSize), startColor(other.startColor), fadeOut(other.fadeOut),
      gravity(other.gravity), material(other.material)
{
}

void ParticleSystem::Play()
{
    // Particles still alive are kept, so calling this during an effect restarts the cycle and adds
    // a burst on top.
    cycleTime_ = 0.0f;
    emitting_ = true;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool clear)
{
    emitting_ = false;
    // Without clear, the remaining particles live out their time, as Simulate moves them even when
    // emission is off.
    if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count)
{
    if (count <= 0) return;
    // Read once per burst and stored in each particle, so moving the object later doesn't drag
    // along particles already emitted.
    const Vector3 origin = transform() ? transform()->position() : Vector3::zero;
    Random& random = Random::Shared();
    particles_.reserve(particles_.size() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        particles_.push_back({origin, startVelocity + random.onUnitSphere() * startSpeed, 0.0f});
}

void ParticleSystem::Simulate(float dt)
{
    // Written as a negation so that NaN is turned away along with zero and negative steps.
    if (!(dt > 0.0f)) return;
    for (Particle& particle : particles_) {
        particle.age += dt;
        // Velocity changes before position, so gravity acts within the same step: from rest with
        // gravity -10 and dt 0.1, velocity becomes -1 and the position moves by -0.1.
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
    }
    const float life = lifetime;
    // Runs before the bursts below, so new particles start at age 0 and first move in the next
    // step.
    std::erase_if(particles_, [life](const Particle& particle) { return particle.age >= life; });

    if (!emitting_) return;
    cycleTime_ += dt;
    if (!(duration > 0.0f)) {
        // A cycle of no length would burst without end; it plays its one burst only.
        emitting_ = false;
        return;
    }
    if (cycleTime_ < duration) return;
    if (!looping) {
        emitting_ = false;
        return;
    }
    // A long step may span several cycles. With duration 0.5, cycleTime_ 0.25 and dt 1, the clock
    // reads 1.25, two bursts follow and 0.25 carries over, which keeps the rhythm independent of
    // frame rate.
    while (cycleTime_ >= duration) {
        cycleTime_ -= duration;
        Emit(burstCount);
    }
}

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::OnEnable()
{
    Enabled().Add(this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable()
{
    Enabled().Remove(this);
    // A hidden effect shows nothing when it comes back, as if it had never played.
    Stop(true);
}

std::vector<ParticleSystem*> ParticleSystem::enabledSystems() { return Enabled().Live(); }

void ParticleSystem::Submit(Renderer& renderer, Quaternion facing) const
{
    if (particles_.empty()) return;
    std::vector<Matrix4x4> matrices;
    std::vector<Color> colors;
    matrices.reserve(particles_.size());
    colors.reserve(particles_.size());
    const Vector3 size(startSize, startSize, startSize);
    for (const Particle& particle : particles_) {
        // matrices and colors are parallel: entry i of both belongs to the same particle, so push
        // to both or neither.
        matrices.push_back(Matrix4x4::TRS(particle.position, facing, size));
        Color color = startColor;
        // Scales the start alpha by the life left: at age 1 of 4 it is multiplied by 0.75. The
        // lifetime test avoids a division by zero.
        if (fadeOut && lifetime > 0.0f) color.a *= std::clamp(1.0f - particle.age / lifetime, 0.0f, 1.0f);
        colors.push_back(color);
    }
    renderer.DrawMeshInstanced(QuadMesh(), material ? *material : DefaultMaterial(), matrices, colors,
                               gameObject() ? gameObject()->layer : 0);
}

void ParticleSystem::SubmitAll(Renderer& renderer, Quaternion facing)
{
    for (const ParticleSystem* system : Enabled().Live()) system->Submit(renderer, facing);
}

EventToken ParticleSystem::InstallRendering(Runtime& runtime)
{
    // The caller receives the token; nothing here keeps it.
    return runtime.InstallRenderHook("particles", SceneRendering::kCamerasHookOrder - 1, [] {
        Window* window = Window::Current();
        if (!window) return;
        // Looked up on each run, so a change of camera takes effect. Without a main camera the
        // first listed one sets the facing, and with none the quads stay unrotated.
        Camera* camera = Camera::main();
        if (!camera) {
            auto cameras = Camera::allCameras();
            if (!cameras.empty()) camera = cameras.front();
        }
        SubmitAll(window->renderer(), camera ? camera->transform()->rotation() : Quaternion::identity);
    });
}

} // namespace Engine
