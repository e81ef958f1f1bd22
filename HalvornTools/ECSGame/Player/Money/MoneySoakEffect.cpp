#include "HalvornTools/ECSGame/Player/Money/MoneySoakEffect.h"

#include "platform/engine/Log.h"

namespace HalvornTools::ECSGame::Player::Money {

void MoneySoakEffect::Awake()
{
    ComponentHasInstance<MoneySoakEffect>::Awake();
    if (Engine::ParticleSystem* system = particleSystem.Get()) {
        system->Stop(true);
        system->duration = explosionDuration + countingDuration + 2;
        system->lifetime = system->duration;
        particlesCount = system->burstCount;
    }
    if (particlesCount < 1) {
        // The chunk payments divide the reward by it.
        Engine::Debug::LogErrorFormat("the money-soak effect has {0} particles; it soaks in 1 chunk", particlesCount);
        particlesCount = 1;
    }
    timeBetweenParticlesLaunch = (countingDuration - particleFlyDuration) / static_cast<float>(particlesCount);
}

} // namespace HalvornTools::ECSGame::Player::Money
