/*
 * Keeps the arena stocked with bonus items and ticks those that have work to do. Spawn requests
 * wait in a queue; PushQueue turns them into items, which Walk ticks in spawn order. An item that
 * only waits for its expiry leaves the walk for a time-ordered queue and returns when it is due or
 * woken. Ended items are first noted in a list and destroyed after the walk. Each item has a
 * place, an index into the shared state table that its callbacks, walk entries and expiry entries
 * refer to.
 */
#include "game/arena/Bonus/BonusManager.h"

#include "game/arena/Bonus/BonusBoosters.h"
#include "game/arena/Bonus/BonusCoin.h"
#include "game/arena/Bonus/BonusFactory.h"
#include "game/arena/Bonus/BonusFood.h"
#include "game/arena/Bonus/FirstMomentPast.h"
#include "game/arena/Effects/IncomeText.h"
#include "game/arena/Game/IGameScreens.h"
#include "game/arena/Signals/SignalManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Random.h"

#include <algorithm>
#include <stdexcept>

namespace Roadix {

namespace {
template <class TBonus> BonusManager::MakeBonus Make()
{
    return [] { return std::unique_ptr<BonusBase>(std::make_unique<TBonus>()); };
}

// Without a factory the result is an empty function, which food checks before calling. The lambda
// keeps the bare factory pointer, so the factory must outlive every copy of the context.
IncomeTextFactory IncomeTexts(IncomeText::Factory* factory)
{
    if (!factory) return {};
    return [factory](Engine::Vector3 position, int amount) {
        IncomeText* text = factory->Create();
        if (!text) throw std::runtime_error("the income-text factory made nothing");
        text->transform()->SetPosition(position);
        text->Animate(amount, true);
    };
}

BonusContext ContextFrom(Di::Container& container, BonusSettings& bonusSettings)
{
    BonusContext context;
    context.bonusSettings = &bonusSettings;
    context.collisionEngine = container.TryResolve<CollisionEngine>();
    context.playerMeta = container.TryResolve<IBonusPlayerMeta>();
    context.incomeTextFactory = IncomeTexts(container.TryResolve<IncomeText::Factory>());
    context.drawingService = container.TryResolve<DrawingService>();
    context.signalManager = container.TryResolve<SignalManager>();
    context.screens = container.TryResolve<IGameScreens>();
    // The manager keeps its own copy of the quad: the workers share it for as long as they draw.
    if (const Engine::Mesh* mesh = container.TryResolve<Engine::Mesh>(Di::Id(BonusManager::kBonusMeshId)))
        context.quadMesh = std::make_shared<const Engine::Mesh>(*mesh);
    if (Engine::Material* material = container.TryResolve<Engine::Material>(Di::Id(BonusManager::kBonusMinimapMaterialId))) {
        // The material's identity keys its drawing worker; the settings own it.
        if (bonusSettings.bonusMinimapMaterial.get() == material) context.bonusMinimapMaterial = bonusSettings.bonusMinimapMaterial;
        else context.bonusMinimapMaterial = std::shared_ptr<const Engine::Material>(material, [](const Engine::Material*) {});
    }
    return context;
}

// Directly bound bonus settings win over those inside the scene's settings; with neither,
// construction fails here.
BonusSettings& BonusSettingsOf(Di::Container& container)
{
    if (BonusSettings* bonus = container.TryResolve<BonusSettings>()) return *bonus;
    Settings& settings = container.Resolve<Settings>();
    if (!settings.bonusSettings) throw Di::DiError("the scene has no bonus settings");
    return *settings.bonusSettings;
}
} // namespace

BonusManager::BonusManager(Settings& settings, BonusContext context) : settings_(&settings), ctx_(std::move(context))
{
    if (!ctx_.bonusSettings) ctx_.bonusSettings = settings.bonusSettings.Get();
    bonusFactories[BonusType::Food] = Make<BonusFood>();
    bonusFactories[BonusType::Coin] = Make<BonusCoin>();
    bonusFactories[BonusType::Speed] = Make<BonusSpeed>();
    bonusFactories[BonusType::Vision] = Make<BonusVision>();
    bonusFactories[BonusType::Magnet] = Make<BonusMagnet>();
    bonusFactories[BonusType::Multiplier] = Make<BonusMultiplier>();
    bonusFactories[BonusType::Maneuverability] = Make<BonusManeuverability>();
    bonusFactories[BonusType::Radar] = Make<BonusRadar>();
}

// The delegated constructor fills in the built-in makers first, so the container's factories
// replace only the types they are bound for.
BonusManager::BonusManager(Di::Container& container)
    : BonusManager(container.Resolve<Settings>(), ContextFrom(container, BonusSettingsOf(container)))
{
    InitializeFactories(container);
}

void BonusManager::InitializeFactories(Di::Container& container)
{
    for (BonusType type : kAllBonusTypes)
        if (BonusFactory* factory = container.TryResolve<BonusFactory>(Di::Id(type)))
            bonusFactories[type] = [factory] { return factory->Create(); };
}

// The order matters. Ended items are removed and waiting requests are made before the rows are
// counted, so the undelayed requests of the last top-up are not ordered twice. With 47 of 50 items
// present, 3 requests are queued now and become items on the next tick. While spawning is off the
// queue stands still, delays included, but existing items go on ticking.
void BonusManager::Tick()
{
    const OptimizationSettings* optimization = settings_->optimizationSettings.Get();
    if (optimization && optimization->disableBonusManager) return;
    const float now = Engine::Time::time();
    Walk(now);
    RemoveFromTickableComplete();
    if (!canSpawn_ || !ctx_.bonusSettings || !ctx_.bonusSettings->canSpawn) return;
    PushQueue();
    if (now - spawnTime_ > ctx_.bonusSettings->spawnInterval) {
        spawnTime_ = now;
        for (const BonusInfo& row : ctx_.bonusSettings->bonusInfo) {
            const int count = GetBonusesCount(row.bonusType);
            if (count < row.GetAmount()) SpawnBonusesToMax(row.bonusType, row.GetAmount() - count);
        }
    }
}

// Merges three sources by order: items awake since the last walk, items joining now, and items
// woken during this walk. With 1 and 4 awake and 3 joining, the ticks run 1, 3, 4; if 3 wakes the
// resting 6, that one still follows 4.
void BonusManager::Walk(float now)
{
    // A resting item's tick would do nothing before its expiry: its memory is left alone.
    joining_.swap(woken_);
    resting_.TakeDue(now, [this](const ExpiryQueue::Entry& entry) {
        ItemState& state = states_[entry.place];
        // An entry counts only while its ticket is the item's current one. An item that rested
        // with ticket 5, woke and rested again with 9 is passed over when entry 5 comes due.
        if (state.ticket != entry.ticket) return; // woken or ended since
        state.ticket = 0;
        state.listed = true;
        joining_.push_back({state.order, state.item});
    });
    // Woken items arrive in wake order and due ones in expiry order, while the merge below needs
    // spawn order.
    std::sort(joining_.begin(), joining_.end(), [](const Walker& a, const Walker& b) { return a.order < b.order; });
    next_.clear();
    std::size_t awake = 0;
    std::size_t joining = 0;
    while (true) {
        // The earliest of the three lists, each in spawn order.
        enum class From { None, Awake, Joining, Late } from = From::None;
        std::uint64_t first = 0;
        if (awake < awake_.size()) from = From::Awake, first = awake_[awake].order;
        if (joining < joining_.size() && (from == From::None || joining_[joining].order < first))
            from = From::Joining, first = joining_[joining].order;
        if (!late_.empty() && (from == From::None || late_.front().order < first)) from = From::Late;
        if (from == From::None) break;
        Walker walker;
        if (from == From::Awake) walker = awake_[awake++];
        else if (from == From::Joining) walker = joining_[joining++];
        else {
            walker = late_.front();
            std::pop_heap(late_.begin(), late_.end(), LaterOrder);
            late_.pop_back();
        }
        // Set before the tick, because a wake callback fired inside it compares against this
        // order.
        walking_ = walker.order;
        walker.item->Tick();
        Settle(walker);
    }
    walking_.reset();
    joining_.clear();
    // next_ was filled in rising order, so it serves as the next walk's awake list without
    // sorting.
    awake_.swap(next_);
}

// Queues each row's full amount without subtracting items already present, so it suits an arena
// that is still empty.
void BonusManager::BeginSpawnBonuses()
{
    canSpawn_ = true;
    for (const BonusInfo& row : ctx_.bonusSettings->bonusInfo) SpawnBonusesToMax(row.bonusType, row.GetAmount());
}

void BonusManager::Clear()
{
    // Items are disposed from a copy: their end callbacks only queue them.
    std::vector<BonusBase*> live;
    for (const auto& bonus : bonusList_)
        if (bonus) live.push_back(bonus.get());
    for (BonusBase* bonus : live) bonus->Dispose();
    RemoveFromTickableComplete();
    Compact();
    // Entries of ended items would otherwise stay until their expiry; with no item left, all of
    // them are stale.
    if (bonusList_.empty()) resting_.Clear();
    canSpawn_ = false;
}

// With a half-width of 100 and a shift of 5, x 98 becomes 95; y is always set to 0. Both
// half-sizes must be at least the shift, since std::clamp needs a lower bound that is not above
// the upper one.
Engine::Vector3 BonusManager::ClampToMap(Engine::Vector3 p) const
{
    const MapSettings& map = *settings_->mapSettings;
    return {std::clamp(p.x, childFoodShift - map.mapWidth, map.mapWidth - childFoodShift), 0,
            std::clamp(p.z, childFoodShift - map.mapLength, map.mapLength - childFoodShift)};
}

// count is the number of items to add, not the total to reach. Food may bring child food on top of
// it.
void BonusManager::SpawnBonusesToMax(BonusType bonusType, int count, std::optional<float> amount)
{
    const MapSettings& map = *settings_->mapSettings;
    auto& random = Engine::Random::Shared();
    for (int i = 0; i < count; ++i) {
        const Engine::Vector3 pos(random.Range(childFoodShift - map.mapWidth, map.mapWidth - childFoodShift), 0,
                                  random.Range(childFoodShift - map.mapLength, map.mapLength - childFoodShift));
        SpawnBonus(bonusType, pos, amount, 0, false, false);
    }
}

void BonusManager::SpawnBonus(BonusType bonusType, Engine::Vector3 pos, std::optional<float> bonusValue, float delay,
                              bool fromCar, bool isChild)
{
    bonusesAddQueue_.push_back({bonusType, pos + Engine::Vector3(0, 1.5f, 0), delay, fromCar, false, bonusValue});
    // Children and food from a car never get children of their own, which keeps the mutual call
    // with SpawnChildFood from going deeper than one level.
    if (bonusType == BonusType::Food && !isChild && !fromCar &&
        Engine::Random::Shared().Range(0, 100) < ctx_.bonusSettings->motherFoodChance)
        SpawnChildFood(pos);
}

void BonusManager::SpawnChildFood(Engine::Vector3 pos)
{
    for (int i = 0; i < ctx_.bonusSettings->childFoodCount; ++i) {
        const Engine::Vector2 offset = Engine::Random::Shared().insideUnitCircle() * ctx_.bonusSettings->childFoodSpawnRadius;
        SpawnBonus(BonusType::Food, ClampToMap({pos.x + offset.x, 0, pos.z + offset.y}), std::nullopt, 0, false, true);
    }
}

// Scatters food along the path until its worth covers the path's length. A length of 5 with
// variations worth 2 gives three items: 5, 3, 1, then below zero. A path of a single point has no
// length and gives none.
void BonusManager::SpawnFoodBonusesFromCar(const std::vector<Engine::Vector4>& carPath, float carWidth)
{
    if (carPath.empty()) return;
    const BonusInfo* foodInfo = ctx_.bonusSettings->GetBonusInfo(BonusType::Food);
    if (!foodInfo || foodInfo->materials.empty()) throw std::out_of_range("bonus row without variations: Food");
    float total = 0;
    for (std::size_t i = 1; i < carPath.size(); ++i) total += Engine::Vector4::Distance(carPath[i - 1], carPath[i]);
    auto& random = Engine::Random::Shared();
    const int points = static_cast<int>(carPath.size());
    while (total > 0) {
        const int a = random.Range(0, static_cast<int>(foodInfo->materials.size()));
        const int b = random.Range(0, points);
        const Engine::Vector3 shift = random.insideUnitSphere() * carWidth;
        const Engine::Vector4& p = carPath[b];
        // The variation index travels as the bonus value, which BonusFood::RegisterWorkers turns
        // back into an index. The delay falls along the path: of 10 points, point 0 waits 0.5 and
        // point 5 waits 0.25.
        SpawnBonus(BonusType::Food, {p.x + shift.x, p.y, p.z + shift.z}, static_cast<float>(a),
                   0.5f - 0.5f * static_cast<float>(b) / static_cast<float>(points), true, false);
        // The minimum of 0.1 makes the loop end even if a variation is worth nothing.
        total -= std::max(0.1f, foodInfo->materials[a].value);
    }
}

void BonusManager::ForceUpdateScale()
{
    for (const auto& bonus : bonusList_) {
        // Removed items leave empty slots until Compact closes them.
        if (!bonus) continue;
        bonus->UpdateInitialScale();
        bonus->ForceUpdateMatrix();
    }
}

int BonusManager::GetBonusesCount(BonusType type) const
{
    const auto it = bonusesCount_.find(type);
    return it == bonusesCount_.end() ? 0 : it->second;
}

void BonusManager::IncBonuses(BonusType type)
{
    ++bonusesCount_[type];
}

void BonusManager::DecBonuses(BonusType type)
{
    if (auto it = bonusesCount_.find(type); it != bonusesCount_.end()) --it->second;
}

// Only notes the end, because the item may be in the middle of its own tick; destroying it here
// would free an object whose method is still running. Clearing the ticket makes a pending expiry
// entry void.
void BonusManager::OnBonusDespawn(const IBonus& bonus, std::uint32_t place)
{
    states_[place].ticket = 0;
    leaving_.push_back(place);
    // Food from a car was never counted in, so counting it out would make the rows order too many
    // items.
    if (!bonus.FromCar) DecBonuses(bonus.Type());
}

// Puts a resting item back on the walk. If the walk is at order 5, a woken 7 still ticks in this
// walk, while a woken 3 has missed its turn and joins the next one.
void BonusManager::OnBonusWake(std::uint32_t place)
{
    ItemState& state = states_[place];
    if (state.ticket == 0) return; // on the walk already, or ended
    state.ticket = 0;
    state.listed = true;
    const Walker walker{state.order, state.item};
    // The walk under way still reaches an item after the one it ticks now.
    if (walking_ && walker.order > *walking_) {
        late_.push_back(walker);
        std::push_heap(late_.begin(), late_.end(), LaterOrder);
    } else {
        woken_.push_back(walker);
    }
}

// Freed places are reused first. A new index must not exceed kPlaceMask, since it shares one
// number with the spawn counter.
std::uint32_t BonusManager::TakePlace()
{
    if (freePlaces_.empty()) {
        if (states_.size() > kPlaceMask) throw std::length_error("more bonus items than the walk can order");
        states_.emplace_back();
        return static_cast<std::uint32_t>(states_.size() - 1);
    }
    const std::uint32_t place = freePlaces_.back();
    freePlaces_.pop_back();
    return place;
}

// Decides after a tick where the item goes: an ended one leaves the walk, one with work stays for
// the next walk, and a waiting one rests under a fresh ticket.
void BonusManager::Settle(const Walker& walker)
{
    const BonusBase& bonus = *walker.item;
    if (bonus.IsDisposed()) {
        states_[walker.place()].listed = false;
        return;
    }
    if (!bonus.OnlyWaits()) {
        next_.push_back(walker);
        return;
    }
    // It rests with the expiry it has now.
    ItemState& state = states_[walker.place()];
    state.listed = false;
    state.ticket = ++nextTicket_;
    // Without a due moment no entry is made, and only OnWake puts the item back on the walk.
    if (const std::optional<float> due = FirstMomentPast(bonus.spawnTime(), bonus.DisappearTime))
        resting_.Push(*due, walker.place(), state.ticket);
}

// Destroys the ended items, so it must not run during a walk. Each order is noted before the state
// is reset, because the walk lists are searched by it afterwards.
void BonusManager::RemoveFromTickableComplete()
{
    if (leaving_.empty()) return;
    // Ended items still on a walk list (ended by another item's tick, or between frames)
    // leave those lists too.
    std::vector<std::uint64_t> listed;
    for (const std::uint32_t place : leaving_) {
        ItemState& state = states_[place];
        if (state.listed) listed.push_back(state.order);
        bonusList_[state.slot].reset();
        ++holes_;
        state = ItemState{};
        freePlaces_.push_back(place);
    }
    leaving_.clear();
    if (!listed.empty()) {
        std::sort(listed.begin(), listed.end());
        const auto ended = [&listed](const Walker& w) { return std::binary_search(listed.begin(), listed.end(), w.order); };
        std::erase_if(awake_, ended);
        std::erase_if(woken_, ended);
    }
    // The list closes its holes once they are as many as its items, so each removal moves
    // at most one item on average.
    if (2 * holes_ >= bonusList_.size()) Compact();
}

// Moves items down over the holes and keeps their order. From A, empty, empty, D, the last moves
// from slot 3 to slot 1, and its state must learn the new slot or a later removal would clear the
// wrong one.
void BonusManager::Compact()
{
    if (holes_ == 0) return;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < bonusList_.size(); ++i) {
        if (!bonusList_[i]) continue;
        if (kept != i) {
            bonusList_[kept] = std::move(bonusList_[i]);
            places_[kept] = places_[i];
            states_[places_[kept]].slot = static_cast<std::uint32_t>(kept);
        }
        ++kept;
    }
    bonusList_.resize(kept);
    places_.resize(kept);
    holes_ = 0;
}

void BonusManager::PushQueue()
{
    // Items made here may queue more requests; only those already waiting are handled.
    std::vector<BonusQueueItem> snapshot;
    snapshot.swap(bonusesAddQueue_);
    std::vector<BonusQueueItem> waiting;
    const float dt = Engine::Time::deltaTime();
    for (BonusQueueItem& request : snapshot) {
        // The delay is tested before it is reduced: a request with 0.05 left and a frame of 0.1
        // drops to -0.05 and is made on the next tick.
        if (request.Delay > 0) {
            request.Delay -= dt;
            waiting.push_back(request);
            continue;
        }
        const auto factory = bonusFactories.find(request.bonusType);
        if (factory == bonusFactories.end())
            throw std::out_of_range("no bonus factory for " + BonusTypeName(request.bonusType));
        std::unique_ptr<BonusBase> bonus = factory->second();
        bonus->Init(request.BonusValue, ctx_);
        // Items from a car get a random lifetime of their own and stay out of the count, so they
        // take nothing from a row's amount.
        if (request.FromCar) bonus->DisappearTime = static_cast<float>(Engine::Random::Shared().Range(13, 19));
        else IncBonuses(request.bonusType);
        bonus->FromCar = request.FromCar;
        bonus->SetPosition(request.Pos);
        const std::uint32_t place = TakePlace();
        bonus->OnDespawn = [this, place](IBonus& b) { OnBonusDespawn(b, place); };
        bonus->OnWake = [this, place](IBonus&) { OnBonusWake(place); };
        ItemState& state = states_[place];
        // The spawn counter sits above the place bits, so spawn 4 at place 9 sorts before spawn 5
        // at place 2. The slot is the list's size before the push below.
        state = {bonus.get(), (nextOrder_++ << kPlaceBits) | place, 0, static_cast<std::uint32_t>(bonusList_.size()), true};
        // A new item has the highest order so far, so appending keeps the awake list sorted.
        awake_.push_back({state.order, state.item});
        bonusList_.push_back(std::move(bonus));
        places_.push_back(place);
    }
    // Delayed requests come first, followed by those queued while this batch was being made.
    waiting.insert(waiting.end(), bonusesAddQueue_.begin(), bonusesAddQueue_.end());
    bonusesAddQueue_ = std::move(waiting);
}

} // namespace Roadix
