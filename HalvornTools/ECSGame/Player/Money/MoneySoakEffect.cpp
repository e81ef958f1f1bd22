/*
 * Shows a soaked reward as coins that burst from the middle of a layer and fly one by one to the
 * money counter. Update looks for a reward still in its Explosion state and starts Soaking, which
 * runs the burst, starts a FlyParticle coroutine per coin and waits until countFlying is back at
 * 0. The active state of parent doubles as the playing flag, so one reward is shown at a time. No
 * money is added here: PlayerMoneyController pays the reward on its own clock, using the durations
 * and the launch gap that Awake works out.
 */
#include "HalvornTools/ECSGame/Player/Money/MoneySoakEffect.h"

#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyView.h"
#include "HalvornTools/interface/Effects/TweenInTime.h"
#include "HalvornTools/interface/Windows.h"
#include "platform/ecs/World.h"
#include "platform/engine/Awaitables.h"
#include "platform/engine/Coroutines.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/ui/Sprite.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace HalvornTools::ECSGame::Player::Money {

namespace {

constexpr float kCoinSize = 34.0f;
// How much of its speed a bursting coin keeps after one second.
constexpr float kBurstDamping = 0.04f;

Engine::Vector2 LocalPosition(const Engine::Ref<Engine::UI::Image>& coin)
{
    const Engine::Vector3 p = coin->transform()->localPosition();
    return Engine::Vector2(p.x, p.y);
}

void Place(const Engine::Ref<Engine::UI::Image>& coin, Engine::Vector2 p)
{
    if (coin) coin->transform()->SetLocalPosition(Engine::Vector3(p.x, p.y, 0));
}

} // namespace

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
    // The last coin has to land within countingDuration, so one flight is taken off before
    // dividing. With 10 coins and the default times the gap is (2 - 0.3) / 10 = 0.17 s; the last
    // launch comes at 1.53 s and lands at 1.83 s.
    timeBetweenParticlesLaunch = (countingDuration - particleFlyDuration) / static_cast<float>(particlesCount);
    // The layer must start hidden, since Update takes an active parent for a running effect and
    // would not start a reward.
    if (Engine::GameObject* p = parent.Get()) p->SetActive(false);
}

bool MoneySoakEffect::isPlaying() const
{
    const Engine::GameObject* p = parent.Get();
    return p && p->activeInHierarchy();
}

PlayerCurrencyView* MoneySoakEffect::GetView([[maybe_unused]] CurrencyType type) { return PlayerMoneyView::instance(); }

void MoneySoakEffect::Update()
{
    // Without a parent there is nothing to draw, yet the object stays useful: the controller still
    // reads its durations.
    if (!parent || isPlaying() || !Ecs::World::Active()) return;
    Ecs::World& world = *Ecs::World::Active();
    for (const Ecs::Entity e : world.Query<MoneySoaking>()) {
        const MoneySoaking data = world.GetComponentData<MoneySoaking>(e);
        // Later states mean the time of the burst has passed. A reward that leaves Explosion while
        // another one plays is paid without coins of its own.
        if (data.state != MoneySoaking::State::Explosion) continue;
        // Soaking takes the record by value, so the coroutine does not depend on the entity, which
        // the controller destroys after the last chunk.
        Engine::Coroutines::Start(Soaking(data), this);
        return;
    }
}

void MoneySoakEffect::EnsureCoins(Engine::Color color)
{
    Engine::GameObject* p = parent.Get();
    if (!p) return;
    // Coins are kept between plays, so only the missing ones are created. White is a placeholder
    // until the loop below tints them.
    while (static_cast<int>(coins_.size()) < particlesCount) {
        Engine::UI::Image* coin = Engine::UI::DefaultControls::CreateImage(
            "Coin", p->transform(), Engine::Vector2(kCoinSize, kCoinSize), Engine::Color::white);
        coin->sprite = Engine::UI::BuiltInSprites::Circle();
        // The coins pass over the interface and must not catch touches meant for the controls
        // under them.
        coin->raycastTarget = false;
        coins_.emplace_back(coin);
    }
    // A finished flight leaves its coin at scale zero on the counter, so scale, place and colour
    // are all set again before a play.
    for (auto& coin : coins_)
        if (coin) {
            coin->color = color;
            coin->transform()->SetLocalScale(Engine::Vector3::one);
            Place(coin, Engine::Vector2(0, 0));
        }
}

Engine::Vector2 MoneySoakEffect::CounterIconPosition(PlayerCurrencyView& view) const
{
    Engine::Transform* icon = view.moneyIcoTween ? view.moneyIcoTween->transform() : view.transform();
    Engine::Vector3 centre = icon->position();
    // position() is the pivot, which need not be the middle of the icon. Corners 0 and 2 lie on a
    // diagonal, so their average is the centre.
    if (auto* rect = Engine::UI::RectTransform::Of(icon->gameObject())) {
        const auto corners = rect->GetWorldCorners();
        centre = (corners[0] + corners[2]) * 0.5f;
    }
    // Coins are placed by local position under parent, so the target has to be in that same space.
    const Engine::Vector3 local = parent->transform()->InverseTransformPoint(centre);
    return Engine::Vector2(local.x, local.y);
}

Engine::Task<> MoneySoakEffect::Soaking(MoneySoaking data)
{
    if (!parent || isPlaying()) co_return;
    // The component can be destroyed during any wait, so self is tested after every co_await
    // before a member is touched.
    Engine::Ref<MoneySoakEffect> self(this);
    parent->SetActive(true);
    // Setting it in both cases also hides what an earlier bonus reward left showing.
    if (Engine::GameObject* bonus = bonusParent.Get()) bonus->SetActive(data.bonus);
    Engine::Ref<PlayerCurrencyView> view(GetView(data.currency));
    EnsureCoins(data.currency == CurrencyType::Soft ? softColor : hardColor);

    // The burst: each coin leaves the middle in its own direction and slows down.
    std::vector<Engine::Vector2> velocity(coins_.size());
    Engine::Random& random = Engine::Random::Shared();
    for (auto& v : velocity) {
        const float angle = random.Range(0.0f, 2.0f * Engine::Mathf::PI);
        // Speeds spread from 0.4 to 1 times burstSpeed, 168 to 420 units per second by default, so
        // the coins fill a disc rather than a ring.
        v = Engine::Vector2(std::cos(angle), std::sin(angle)) * (burstSpeed * random.Range(0.4f, 1.0f));
    }
    const double burstEnd = Engine::Time::realtimeSinceStartupAsDouble() + explosionDuration;
    while (Engine::Time::realtimeSinceStartupAsDouble() < burstEnd) {
        co_await Engine::NextFrame();
        if (!self) co_return;
        const float dt = Engine::Time::unscaledDeltaTime();
        // Raising the damping to the frame time makes the slowdown independent of frame rate: two
        // frames of 0.5 s keep 0.2 each, and 0.2 x 0.2 is the 0.04 of one whole second.
        const float keep = std::pow(kBurstDamping, dt);
        for (std::size_t i = 0; i < coins_.size(); ++i) {
            velocity[i] = velocity[i] * keep;
            if (coins_[i]) Place(coins_[i], LocalPosition(coins_[i]) + velocity[i] * dt);
        }
    }

    // The launches, one every timeBetweenParticlesLaunch.
    const Engine::Vector2 target = view ? CounterIconPosition(*view) : Engine::Vector2(0, 0);
    // Launch i is due i launch gaps after the burst, counted from the burst's end rather than
    // from the frame the previous launch happened in, so the coins keep the model's pace.
    for (int i = 0; i < particlesCount && i < static_cast<int>(coins_.size()); ++i) {
        // With a gap of 0.17 s, launch 3 is due 0.51 s after the burst. After a long frame several
        // launches may be due already, and they all start without another wait.
        const double due = burstEnd + i * static_cast<double>(timeBetweenParticlesLaunch);
        // The small tolerance stops a launch that is due within rounding error from waiting one
        // more frame.
        while (Engine::Time::realtimeSinceStartupAsDouble() + 1e-5 < due) {
            co_await Engine::NextFrame();
            if (!self) co_return;
        }
        // Flights run as separate coroutines because they overlap: one lasts 0.3 s by default,
        // longer than the gap between launches at 10 coins.
        Engine::Coroutines::Start(FlyParticle(LocalPosition(coins_[i]), target, i, view), this);
    }
    while (countFlying > 0) {
        co_await Engine::EndOfFrame();
        if (!self) co_return;
    }
    // Hiding the layer ends the play, and Update may then start the next waiting reward.
    parent->SetActive(false);
}

// The index i must lie within coins_; Soaking checks this before launching, and coins_ never
// shrinks.
Engine::Task<> MoneySoakEffect::FlyParticle(Engine::Vector2 start, Engine::Vector2 target, int i,
                                            Engine::Ref<PlayerCurrencyView> view)
{
    Engine::Ref<MoneySoakEffect> self(this);
    ++countFlying;
    const double begin = Engine::Time::realtimeSinceStartupAsDouble();
    for (;;) {
        // A flight time of zero or less counts as already arrived, which also avoids dividing by
        // it.
        const float p = particleFlyDuration > 0
                            ? std::clamp(static_cast<float>((Engine::Time::realtimeSinceStartupAsDouble() - begin) /
                                                            particleFlyDuration),
                                         0.0f, 1.0f)
                            : 1.0f;
        // Squaring p makes the coin speed up: at half the time it has covered a quarter of the
        // way.
        Place(coins_[i], start + (target - start) * (p * p));
        if (p >= 1.0f) break;
        co_await Engine::NextFrame();
        if (!self) co_return;
    }
    --countFlying;
    // The coin is shrunk, not destroyed, so that EnsureCoins can use it again.
    if (coins_[i]) coins_[i]->transform()->SetLocalScale(Engine::Vector3::zero);
    if (PlayerCurrencyView* counter = view.Get()) counter->Bump();
}

MoneySoakEffect* MoneySoakEffect::CreateInScene(Engine::Transform* canvas, int coins)
{
    Engine::GameObject* object = Engine::GameObject::Create("MoneySoakEffect", canvas);
    // The object is inactive while it is set up, so that Awake runs only at the final SetActive,
    // when particlesCount and parent are in place for it to use.
    object->SetActive(false);
    auto* effect = object->AddComponent<MoneySoakEffect>();
    effect->particlesCount = coins;
    // The layer hangs under the canvas, not under the effect's object, so hiding it does not
    // switch off the component that has to keep updating.
    Engine::GameObject* layer = Engine::UI::DefaultControls::CreateUIObject("Coins", canvas);
    Engine::UI::DefaultControls::Stretch(Engine::UI::RectTransform::Of(layer));
    effect->parent = Engine::Ref<Engine::GameObject>(layer);
    object->SetActive(true);
    return effect;
}

MoneySoakEffect* MoneySoakEffect::EnsureInScene(int coins)
{
    // An effect already in the scene keeps its own particlesCount; the coins argument counts only
    // for a new one.
    if (MoneySoakEffect* existing = instance().Get()) return existing;
    // While a scene is built no component has woken to register itself yet.
    if (auto* found = Engine::Object::FindObjectOfType<MoneySoakEffect>(true)) return found;
    if (auto* windows = HalvornTools::UI::Windows::instance().Get()) return CreateInScene(windows->transform(), coins);
    Engine::GameObject* object = Engine::GameObject::Create("MoneySoakEffect");
    object->SetActive(false);
    auto* effect = object->AddComponent<MoneySoakEffect>();
    effect->particlesCount = coins;
    object->SetActive(true);
    return effect;
}

} // namespace HalvornTools::ECSGame::Player::Money
