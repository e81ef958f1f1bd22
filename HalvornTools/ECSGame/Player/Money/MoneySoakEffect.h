#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "HalvornTools/ECSGame/Player/Money/MoneyRecords.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/particles/ParticleSystem.h"

#include <vector>

namespace Engine {
class Transform;
}
namespace Engine::UI {
class Image;
}

namespace HalvornTools::ECSGame::Player::Money {

class PlayerCurrencyView;

// The coin burst that flies into the money counter when a soaked reward is added; it also
// gives the money controller its timing, so chunk payments land with the coins. The coins are
// images of the interface: they burst from the middle of parent, slow down, then fly one after
// another to the counter's icon on real time, each bumping the counter as it arrives.
class MoneySoakEffect : public ComponentHasInstance<MoneySoakEffect> {
public:
    // Shown exactly while the effect plays; the coins are its children.
    Engine::Ref<Engine::GameObject> parent;
    // Its first burst's count gives particlesCount when set.
    Engine::Ref<Engine::ParticleSystem> particleSystem;
    Engine::Color softColor{1.0f, 0.82f, 0.15f, 1.0f};
    Engine::Color hardColor{0.45f, 0.8f, 1.0f, 1.0f};
    // Shown while a bonus reward plays (optional).
    Engine::Ref<Engine::GameObject> bonusParent;
    float explosionDuration = 2;
    // The span over which the coins are launched toward the counter.
    float countingDuration = 2;
    // The flight of one coin.
    float particleFlyDuration = 0.3f;
    // Set on creation from the particle system's burst; at least 1.
    int particlesCount = 1;
    float timeBetweenParticlesLaunch = 0;
    // Coins in flight.
    int countFlying = 0;
    // Canvas units per second at the start of the burst.
    float burstSpeed = 420;

    bool isPlaying() const;
    // The money counter the coins fly to, whatever the currency.
    static PlayerCurrencyView* GetView(CurrencyType type);
    Engine::Task<> Soaking(MoneySoaking data);

    void Awake() override;
    void Update() override;

    // A full-screen effect under the given canvas, coins made for particlesCount.
    static MoneySoakEffect* CreateInScene(Engine::Transform* canvas, int coins = 10);
    // The scene's effect: the one there is, else a new one with its coins over the window root
    // (or, without a window root, one that only keeps the timing).
    static MoneySoakEffect* EnsureInScene(int coins = 10);

private:
    Engine::Task<> FlyParticle(Engine::Vector2 start, Engine::Vector2 target, int i, Engine::Ref<PlayerCurrencyView> view);
    void EnsureCoins(Engine::Color color);
    Engine::Vector2 CounterIconPosition(PlayerCurrencyView& view) const;
    std::vector<Engine::Ref<Engine::UI::Image>> coins_;
};

} // namespace HalvornTools::ECSGame::Player::Money
