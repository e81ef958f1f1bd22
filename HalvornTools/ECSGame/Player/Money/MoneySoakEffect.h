#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "platform/engine/Ref.h"
#include "platform/engine/particles/ParticleSystem.h"

namespace HalvornTools::ECSGame::Player::Money {

// The coin burst that flies into the money counter when a soaked reward is added; it also
// gives the money controller its timing, so chunk payments land with the coins.
class MoneySoakEffect : public ComponentHasInstance<MoneySoakEffect> {
public:
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    float explosionDuration = 2;
    // The span over which the coins are launched toward the counter.
    float countingDuration = 2;
    // The flight of one coin.
    float particleFlyDuration = 0.3f;
    // Set on creation from the particle system's burst; at least 1.
    int particlesCount = 1;
    float timeBetweenParticlesLaunch = 0;

    void Awake() override;
};

} // namespace HalvornTools::ECSGame::Player::Money
