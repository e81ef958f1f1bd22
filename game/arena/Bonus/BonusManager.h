#pragma once

#include "game/arena/Bonus/BonusBase.h"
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
// items leave after the items' walk. An item that only waits out its lifetime rests: the walk
// reads its expiry from a small table of its own instead of the item, until the item wakes.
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

    const std::vector<std::unique_ptr<BonusBase>>& bonusList() const { return bonusList_; }
    const std::vector<BonusQueueItem>& bonusesAddQueue() const { return bonusesAddQueue_; }
    bool canSpawn() const { return canSpawn_; }

    static constexpr float childFoodShift = 3;
    static constexpr const char* kBonusMeshId = "BonusMesh";
    static constexpr const char* kBonusMinimapMaterialId = "BonusMinimapMaterial";

private:
    // What the walk knows of one listed item, at a place that stays the item's for its life.
    struct TickState {
        float spawnTime = 0;
        float disappearTime = 0;
        bool resting = false;
        bool leaving = false;
    };

    void OnBonusDespawn(const IBonus& bonus, std::uint32_t place);
    std::uint32_t TakePlace();
    // After a tick: the item rests when it only waits, with the expiry it has now.
    void Settle(std::uint32_t place, const BonusBase& bonus);
    void RemoveFromTickableComplete();
    void PushQueue();
    Engine::Vector3 ClampToMap(Engine::Vector3 p) const;

    Engine::Ref<Settings> settings_;
    BonusContext ctx_;
    std::vector<std::unique_ptr<BonusBase>> bonusList_;
    // Beside bonusList_, each item's place in tickStates_.
    std::vector<std::uint32_t> places_;
    std::vector<TickState> tickStates_;
    std::vector<std::uint32_t> freePlaces_;
    std::vector<BonusQueueItem> bonusesAddQueue_;
    // Items ended since the last removal.
    std::size_t leaving_ = 0;
    std::map<BonusType, int> bonusesCount_;
    std::map<BonusType, MakeBonus> bonusFactories;
    bool canSpawn_ = false;
    float spawnTime_ = 0;
};

} // namespace Roadix
