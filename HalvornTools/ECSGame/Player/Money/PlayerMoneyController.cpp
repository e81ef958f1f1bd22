/*
 * Keeps the player's money in the PlayerMoney component of the player entity and changes it on
 * behalf of the game. Additions pass through AddMoney, which applies the multipliers; regular ones
 * also enter the history from which UpdateIncome works out the income per minute. A soaked reward
 * is an entity of its own, which UpdateSoaking leads through two delays and then pays in chunks
 * through AddMoney. The delays come from the scene's MoneySoakEffect, so payments fall in step
 * with its coins.
 */
#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyController.h"

#include "HalvornTools/ECSGame/Shared/DurableProcess.h"
#include "HalvornTools/ECSGame/ECSUtils.h"
#include "HalvornTools/ECSGame/Player/Level/PlayerLevelController.h"
#include "HalvornTools/ECSGame/Player/Money/MoneySoakEffect.h"
#include "HalvornTools/ECSGame/Player/PlayerController.h"
#include "HalvornTools/Time/GameTime.h"
#include "platform/ecs/UpdateOrder.h"
#include "platform/engine/Log.h"
#include "platform/reflect/Registry.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace HalvornTools::ECSGame::Player::Money {

namespace {

Ecs::Entity PlayerEntity() { return PlayerController::entity(); }

// Half to even, as the money texts and chunks round.
double RoundHalfEven(double value) { return std::nearbyint(value); }

} // namespace

PlayerMoneyController::~PlayerMoneyController()
{
    // A newer controller may have taken over instance_, and its registration must survive the end
    // of this one.
    if (instance_ == this) instance_ = nullptr;
}

PlayerMoney PlayerMoneyController::GetData() const { return ECSUtils::Get<PlayerMoney>(PlayerEntity()); }

void PlayerMoneyController::SetStartMoney(double value)
{
    ECSUtils::Modify<PlayerMoney>(PlayerEntity(), [value](PlayerMoney& m) { m.amount = value; });
}

// The player entity has to exist by now, since PlayerEntity fails without it;
// PlayerController::InitDefault creates it.
void PlayerMoneyController::InitDefault() { ECSUtils::Add(PlayerEntity(), PlayerMoney{0, 0, 0}); }

void PlayerMoneyController::OnInited()
{
    instance_ = this;
    // The history is static and outlives a controller, so entries of an earlier world are dropped
    // here.
    currSessionHistory.clear();
    const double a = GetData().amount;
    // Never below 1, as count is a divisor below. The default 30 s of history at 10 s intervals
    // gives 3 entries, each holding a third of the current amount.
    const int count = std::max(1, static_cast<int>(std::nearbyint(HistoryLength() / IncomeUpdateInterval())));
    for (int i = 0; i < count; ++i)
        currSessionHistory.push_back(
            {GameTime::time() - static_cast<float>(i) / static_cast<float>(count) * HistoryLength(), a / count});
}

// Multipliers of 2 and 3 with 40 s and 10 s left give {6, 10}: the product holds only until the
// first of them ends.
std::pair<double, float> PlayerMoneyController::GetIncomeMultiplierDuration()
{
    double multiplier = 1.0;
    float remaining = std::numeric_limits<float>::max();
    Ecs::World& world = manager();
    for (const Ecs::Entity e : world.Query<IncomeMultiplier, DurableProcess>()) {
        const DurableProcess p = world.GetComponentData<DurableProcess>(e);
        if (p.finished()) {
            world.DestroyEntity(e);
            continue;
        }
        multiplier *= world.GetComponentData<IncomeMultiplier>(e).multiplier;
        remaining = std::min(remaining, p.remaining());
    }
    return {multiplier, remaining};
}

void PlayerMoneyController::AddMoney(double income, bool regular)
{
    // The multiplied value, not the bare income, is what later enters the history and earns
    // experience.
    const double value = income * (incomeAdditionalMultiplier() * GetIncomeMultiplierDuration().first);
    ECSUtils::Modify<PlayerMoney>(PlayerEntity(), [value](PlayerMoney& m) { m.amount += value; });
    if (!regular) return;
    currSessionHistory.push_back({GameTime::time(), value});
    if (moneyToExpCoef() >= 0) Get<Level::PlayerLevelController>().AddExp(moneyToExpCoef() * value);
}

Ecs::Entity PlayerMoneyController::AddMultiplier(double multiplier, float duration)
{
    return ECSUtils::CreateEntity(IncomeMultiplier{multiplier}, DurableProcess::Create(duration, 0, true));
}

void PlayerMoneyController::PayMoney(double pay, const std::string& reason)
{
    const Ecs::Entity player = PlayerEntity();
    // Handlers run before the deduction. The subtraction then works on the amount as they left it,
    // so money changed by a handler is not overwritten.
    if (onMoneySpent.HasHandlers()) onMoneySpent.Invoke(pay, ECSUtils::Get<PlayerMoney>(player).amount, reason);
    ECSUtils::Modify<PlayerMoney>(player, [pay](PlayerMoney& m) { m.amount -= pay; });
}

void PlayerMoneyController::DebugMultiply(double multiplier)
{
    ECSUtils::Modify<PlayerMoney>(PlayerEntity(), [multiplier](PlayerMoney& m) {
        m.amount = m.amount > 0 ? m.amount * multiplier : 1;
    });
}

bool PlayerMoneyController::shouldSoak() const { return !ECSUtils::GetSingleEntity<MoneySoaking>(true).IsNull(); }

MoneySoakEffect& PlayerMoneyController::soakView()
{
    MoneySoakEffect* effect = MoneySoakEffect::instance().Get();
    if (effect == nullptr) throw std::logic_error("soaked money needs a MoneySoakEffect in the scene");
    return *effect;
}

void PlayerMoneyController::AddMoneySoaked(double income, double additionalMultiplier, CurrencyType currency)
{
    // This product only decides the bonus flag. The bare income is stored, because AddMoney
    // applies the multipliers in force when each chunk is paid, and applying them here too would
    // count them twice.
    const double combined = incomeAdditionalMultiplier() * GetIncomeMultiplierDuration().first * additionalMultiplier;
    // The margin above 1 keeps rounding noise in the product from passing as a bonus.
    const bool bonus = combined > static_cast<double>(1.001f);
    // soakView throws when the scene has no effect, and it does so before the entity is created,
    // so no half-started reward remains.
    ECSUtils::CreateEntity(MoneySoaking{MoneySoaking::State::Explosion, currency, income, 0, bonus},
                           DurableProcess::Create(soakView().explosionDuration));
}

void PlayerMoneyController::OnUpdate()
{
    UpdateIncome();
    UpdateSoaking();
}

void PlayerMoneyController::UpdateIncome()
{
    const float now = GameTime::time();
    const float length = HistoryLength();
    auto& history = currSessionHistory;
    std::size_t expired = 0;
    while (expired < history.size() && now > history[expired].time + length) ++expired;
    history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(expired));

    Ecs::World& world = manager();
    for (const Ecs::Entity e : world.Query<PlayerMoney>()) {
        PlayerMoney m = world.GetComponentData<PlayerMoney>(e);
        m.remainingToUpdate -= deltaTime;
        if (m.remainingToUpdate <= 0) {
            // InitDefault leaves the countdown at 0, so the first update of a new player works out
            // the income at once.
            m.remainingToUpdate = IncomeUpdateInterval();
            double sum = 0;
            for (const RegularIncomeHistoryItem& item : history) {
                // Age counts in whole seconds: an entry 12.7 s old weighs as one of 12 s.
                const float age = std::trunc(now - item.time);
                const float w = length - age;
                sum += item.amount * static_cast<double>(w);
            }
            const float half = length * 0.5f;
            // Weights fall from length to 0 with age and so average half the length, hence the
            // division by half. For 100 added 5, 15 and 25 s ago the weights 25, 15 and 5 give a
            // sum of 4500, and 4500 x 60 / 15 / 30 = 600 per minute, the rate of 100 every 10 s. A
            // zero length yields 0.
            m.income = half == 0 ? 0 : sum * 60 / half / length;
        }
        world.SetComponentData(e, m);
    }
}

// Each entity advances by at most one state or one chunk per update, and only when its current
// process has finished.
void PlayerMoneyController::UpdateSoaking()
{
    Ecs::World& world = manager();
    for (const Ecs::Entity e : world.Query<MoneySoaking, DurableProcess>()) {
        if (!world.Exists(e)) continue;
        DurableProcess p = world.GetComponentData<DurableProcess>(e);
        if (!p.finished()) continue;
        MoneySoaking s = world.GetComponentData<MoneySoaking>(e);
        MoneySoakEffect& effect = soakView();
        switch (s.state) {
        case MoneySoaking::State::Explosion:
            s.state = MoneySoaking::State::FirstAddingDelay;
            // This delay and the next one add up to particleFlyDuration, so the first chunk is due
            // when the first coin lands. With a flight of 0.3 s and a gap of 0.17 s they are 0.13
            // s and 0.17 s.
            p = DurableProcess::Create(effect.particleFlyDuration - effect.timeBetweenParticlesLaunch);
            break;
        case MoneySoaking::State::FirstAddingDelay:
            s.state = MoneySoaking::State::AddingMoney;
            p = DurableProcess::Create(effect.timeBetweenParticlesLaunch);
            break;
        case MoneySoaking::State::AddingMoney: {
            int n = effect.particlesCount;
            if (n < 1) {
                Engine::Debug::LogErrorFormat("the money-soak effect has {0} particles; the reward is paid in 1 chunk", n);
                n = 1;
            }
            const int k = s.moneyChunksCompleted;
            // Chunks are differences of rounded running totals, so rounding errors do not pile up.
            // An income of 10 in 4 chunks has ends at 2, 5, 8 and 10 and pays 2, 3, 3, 2.
            auto chunkEnd = [&](int j) { return RoundHalfEven(j * s.totalIncome / n); };
            s.moneyChunksCompleted = k + 1;
            // Stored before the payment, so that code run by AddMoney already finds this chunk
            // counted.
            world.SetComponentData(e, s);
            // Passing false keeps the reward out of the income history and gives no experience for
            // it.
            if (s.currency == CurrencyType::Soft) AddMoney(chunkEnd(k + 1) - chunkEnd(k), false);
            if (s.moneyChunksCompleted >= n) {
                if (world.Exists(e)) world.DestroyEntity(e);
                continue;
            }
            // The same gap starts over for the next chunk; a long frame still pays only one.
            p.elapsed = 0;
            break;
        }
        }
        // AddMoney is virtual and may have removed the entity, so it is checked again before the
        // write-back.
        if (!world.Exists(e)) continue;
        world.SetComponentData(e, s);
        world.SetComponentData(e, p);
    }
}

void RegisterPlayerMoneyTypes(Reflect::Registry& registry)
{
    RegisterMoneyRecords(registry);
    // The lookup lets this be called repeatedly without registering the class twice.
    if (!registry.Find<PlayerMoneyController>())
        registry.Class<PlayerMoneyController>("HalvornTools.ECSGame.Player.Money.PlayerMoneyController")
            .Base<Controller>()
            .Abstract()
            .Attribute(Ecs::UpdateAfter<PlayerController>());
}

} // namespace HalvornTools::ECSGame::Player::Money
