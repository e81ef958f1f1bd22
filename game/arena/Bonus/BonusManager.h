#pragma once

#include "game/arena/Bonus/BonusBase.h"
#include "game/arena/Bonus/ExpiryQueue.h"
#include "game/arena/Car/ICarBonuses.h"
#include "game/arena/Settings/Settings.h"
#include "platform/di/Container.h"
#include "platform/di/Lifecycle.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace Roadix {

// Owns every bonus item of the arena: keeps each kind filled up to its count, scatters child
// food around some new food, turns a dead car's body into a trail of food and ticks all items.
// New items go through a queue emptied on the next ticks (optionally after a delay); ended
// items leave after the items' walk. An item that only waits out its lifetime rests: it is not
// read again until its expiry comes up in a queue ordered by time, or it wakes.
class BonusManager : public ICarBonuses, public Di::ITickable {
public:
    using MakeBonus = std::function<std::unique_ptr<BonusBase>()>;

    struct BonusQueueItem {
        BonusType bonusType = BonusType::Food;
        Engine::Vector3 Pos;
        float Delay = 0;
        bool FromCar = false;
        bool IsChild = false;
        std::optional<float> BonusValue;
    };

    // Every kind has its factory from the start; SetFactory replaces one.
    BonusManager(Settings& settings, BonusContext context);
    // From the scene's container: the settings, the collision engine, the player's progress,
    // the income-text factory, the drawing service, the signal manager, the mesh "BonusMesh",
    // the material "BonusMinimapMaterial" and the bonus factories bound under each type.
    explicit BonusManager(Di::Container& container);

    void SetFactory(BonusType type, MakeBonus factory) { bonusFactories[type] = std::move(factory); }
    // The factory bound under each type's id replaces the built-in one.
    void InitializeFactories(Di::Container& container);

    void Tick() override;
    void BeginSpawnBonuses();
    void Clear();
    void SpawnBonusesToMax(BonusType bonusType, int count, std::optional<float> amount = {});
    void SpawnBonus(BonusType bonusType, Engine::Vector3 pos, std::optional<float> bonusValue, float delay,
                    bool fromCar, bool isChild);
    void SpawnChildFood(Engine::Vector3 pos);
    void SpawnFoodBonusesFromCar(const std::vector<Engine::Vector4>& carPath, float carWidth) override;
    void ForceUpdateScale() override;
    const BonusContext& context() const { return ctx_; }

    int GetBonusesCount(BonusType type) const;
    void IncBonuses(BonusType type);
    void DecBonuses(BonusType type);

    // Every listed item in spawn order (the holes left by removed items are closed first).
    const std::vector<std::unique_ptr<BonusBase>>& bonusList()
    {
        Compact();
        return bonusList_;
    }
    const std::vector<BonusQueueItem>& bonusesAddQueue() const { return bonusesAddQueue_; }
    bool canSpawn() const { return canSpawn_; }

    static constexpr float childFoodShift = 3;
    static constexpr const char* kBonusMeshId = "BonusMesh";
    static constexpr const char* kBonusMinimapMaterialId = "BonusMinimapMaterial";

private:
    // An item's walk key: its spawn number above its place, so that keys compare in spawn
    // order and a walk list needs no room for the place.
    static constexpr int kPlaceBits = 24;
    static constexpr std::uint64_t kPlaceMask = (std::uint64_t{1} << kPlaceBits) - 1;

    // What the manager knows of one listed item, at a place that stays the item's for its life.
    struct ItemState {
        BonusBase* item = nullptr;
        // The walk key: orders the items as in bonusList_ and on the walk.
        std::uint64_t order = 0;
        // Nonzero while the item rests: the ticket of its entry in resting_.
        std::uint64_t ticket = 0;
        // Its slot in bonusList_.
        std::uint32_t slot = 0;
        // On awake_ or woken_.
        bool listed = false;
    };
    // An item on the walk, with its key, so that the walk itself reads no other table.
    struct Walker {
        std::uint64_t order = 0;
        BonusBase* item = nullptr;
        std::uint32_t place() const { return static_cast<std::uint32_t>(order & kPlaceMask); }
    };
    // Orders late_ as a heap with the earliest item first.
    static bool LaterOrder(const Walker& a, const Walker& b) { return a.order > b.order; }

    void OnBonusDespawn(const IBonus& bonus, std::uint32_t place);
    void OnBonusWake(std::uint32_t place);
    std::uint32_t TakePlace();
    // Ticks the awake items, the woken ones and the resting ones whose time is up, in spawn order.
    void Walk(float now);
    // After a tick: the item stays on the walk, rests until its expiry, or has ended.
    void Settle(const Walker& walker);
    void RemoveFromTickableComplete();
    // Closes the holes that removed items left in bonusList_.
    void Compact();
    void PushQueue();
    Engine::Vector3 ClampToMap(Engine::Vector3 p) const;

    Engine::Ref<Settings> settings_;
    BonusContext ctx_;
    // In spawn order; an item removed leaves an empty slot until the next Compact.
    std::vector<std::unique_ptr<BonusBase>> bonusList_;
    // Beside bonusList_, each item's place in states_.
    std::vector<std::uint32_t> places_;
    std::size_t holes_ = 0;
    std::vector<ItemState> states_;
    std::vector<std::uint32_t> freePlaces_;
    // The items that tick every frame, in spawn order; next_ is the following frame's list.
    std::vector<Walker> awake_, next_;
    // Resting items woken since the last walk, and the ones coming due on this walk.
    std::vector<Walker> woken_, joining_;
    // Resting items woken during the walk that the walk has not reached yet.
    std::vector<Walker> late_;
    ExpiryQueue resting_;
    std::uint64_t nextOrder_ = 0;
    std::uint64_t nextTicket_ = 0;
    // While walking, the order of the item being ticked.
    std::optional<std::uint64_t> walking_;
    // Items ended since the last removal.
    std::vector<std::uint32_t> leaving_;
    std::vector<BonusQueueItem> bonusesAddQueue_;
    std::map<BonusType, int> bonusesCount_;
    std::map<BonusType, MakeBonus> bonusFactories;
    bool canSpawn_ = false;
    float spawnTime_ = 0;
};

} // namespace Roadix
