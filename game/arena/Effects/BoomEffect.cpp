/*
 * Builds the template of a short particle burst together with a component that checks the particle
 * system each frame and destroys the object when it is no longer playing.
 */
#include "game/arena/Effects/BoomEffect.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace Roadix {

void BoomEffect::Update()
{
    const auto* sparks = GetComponent<Engine::ParticleSystem>();
    // A missing particle system counts as finished, so the object does not linger without one.
    if (!sparks || !sparks->isPlaying()) Engine::Object::Destroy(gameObject());
}

Engine::Template BoomEffect::Template()
{
    return Engine::Template(kTemplateName, [](Engine::GameObject& root) {
        auto* sparks = root.AddComponent<Engine::ParticleSystem>();
        sparks->burstCount = 28;
        sparks->duration = 0.1f;
        sparks->lifetime = 0.7f;
        sparks->startSpeed = 9.0f;
        sparks->startSize = 0.9f;
        sparks->startColor = Engine::Color(1.0f, 0.55f, 0.1f, 1.0f);
        root.AddComponent<BoomEffect>();
    });
}

} // namespace Roadix
