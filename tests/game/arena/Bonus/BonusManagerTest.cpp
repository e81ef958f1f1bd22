#include "game/arena/Bonus/BonusFood.h"
#include "game/arena/Bonus/BonusManager.h"
#include "tests/game/arena/Bonus/BonusFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

namespace Tests {
namespace {

using namespace Roadix;

class BonusManagerTest : public BonusFixture {
protected:
    BonusManagerTest() : manager(*settings, context)
    {
        // Boosters use a coin-like item here: their executors come with the booster module.
        for (BonusType type : kAllBonusTypes)
            if (type != BonusType::Food && type != BonusType::Coin)
                manager.SetFactory(type, [type] { return std::make_unique<BoosterStandIn>(type); });
    }
    struct BoosterStandIn : BonusBase {
        explicit BoosterStandIn(BonusType t) : type(t) {}
        BonusType Type() const override { return type; }
        BonusType type;
        float scaleMax() const override { return 7; }
    };
    void TickFrames(int frames, float dt = 0.1f)
    {
        for (int i = 0; i < frames; ++i) {
            Step(dt);
            manager.Tick();
        }
    }
    BonusManager manager;
};

TEST_F(BonusManagerTest, StartFillsEveryKindAndFoodHasChildrenInsideTheMap)
{
    manager.BeginSpawnBonuses();
    TickFrames(1);
    EXPECT_EQ(manager.GetBonusesCount(BonusType::Coin), 50);
    EXPECT_EQ(manager.GetBonusesCount(BonusType::Magnet), 4);
    for (BonusType type : {BonusType::Speed, BonusType::Vision, BonusType::Multiplier, BonusType::Maneuverability,
                           BonusType::Radar})
        EXPECT_EQ(manager.GetBonusesCount(type), 15);
    const int food = manager.GetBonusesCount(BonusType::Food);
    EXPECT_EQ((food - 600) % 4, 0);
    EXPECT_GT(food, 600 + 4 * 80);  // about 120 mothers of 600
    EXPECT_LT(food, 600 + 4 * 160);
    const float limit = settings->mapSettings->mapWidth - 3;
    for (const auto& item : manager.bonusList()) {
        EXPECT_LE(std::abs(item->position().x), limit);
        EXPECT_LE(std::abs(item->position().z), limit);
        EXPECT_FLOAT_EQ(item->position().y, 1.5f);
    }
}

TEST_F(BonusManagerTest, ChildrenLieWithinTheRadiusAndKeepOffTheEdge)
{
    manager.SpawnChildFood({0, 0, 0});
    manager.SpawnChildFood({99, 0, -99});
    ASSERT_EQ(manager.bonusesAddQueue().size(), 8u);
    for (int i = 0; i < 4; ++i) {
        const auto& p = manager.bonusesAddQueue()[i].Pos;
        EXPECT_LE(std::hypot(p.x, p.z), 10.0001f);
    }
    for (int i = 4; i < 8; ++i) {
        const auto& p = manager.bonusesAddQueue()[i].Pos;
        EXPECT_LE(p.x, 97);
        EXPECT_GE(p.z, -97);
    }
}

TEST_F(BonusManagerTest, RefillOnlyBelowTheAmountAfterTheInterval)
{
    manager.BeginSpawnBonuses();
    TickFrames(1);
    std::vector<BonusBase*> coins;
    for (const auto& item : manager.bonusList())
        if (item->Type() == BonusType::Coin) coins.push_back(item.get());
    for (int i = 0; i < 5; ++i) coins[i]->Dispose();
    TickFrames(1);
    EXPECT_EQ(manager.GetBonusesCount(BonusType::Coin), 45);
    const int food = manager.GetBonusesCount(BonusType::Food);
    TickFrames(47); // 4.9 s
    EXPECT_EQ(manager.GetBonusesCount(BonusType::Coin), 45);
    TickFrames(3);  // past 5 s: queued, made on the next tick
    EXPECT_EQ(manager.GetBonusesCount(BonusType::Coin), 50);
    EXPECT_EQ(manager.GetBonusesCount(BonusType::Food), food); // at or above its amount: untouched
}

TEST_F(BonusManagerTest, SpawningSwitchedOffCreatesNothing)
{
    settings->bonusSettings->canSpawn = false;
    manager.BeginSpawnBonuses();
    TickFrames(60);
    EXPECT_TRUE(manager.bonusList().empty());
    settings->bonusSettings->canSpawn = true;
    settings->optimizationSettings->disableBonusManager = true;
    TickFrames(2);
    EXPECT_TRUE(manager.bonusList().empty());
}

TEST_F(BonusManagerTest, DeadCarTrailIsUncountedFoodByPathLength)
{
    manager.SpawnFoodBonusesFromCar({{0, 0, 0, 0}}, 3);
    EXPECT_TRUE(manager.bonusesAddQueue().empty());
    manager.SpawnFoodBonusesFromCar({{0, 0, 0, 0}, {0.05f, 0, 0, 0}}, 3);
    ASSERT_EQ(manager.bonusesAddQueue().size(), 1u);
    EXPECT_TRUE(manager.bonusesAddQueue()[0].FromCar);
    ASSERT_TRUE(manager.bonusesAddQueue()[0].BonusValue);
    manager.BeginSpawnBonuses();
    TickFrames(8); // the trail's delay is at most half a second
    int fromCar = 0;
    for (const auto& item : manager.bonusList())
        if (item->FromCar) {
            ++fromCar;
            EXPECT_GE(item->DisappearTime, 13);
            EXPECT_LE(item->DisappearTime, 18);
            EXPECT_EQ(std::floor(item->DisappearTime), item->DisappearTime);
        }
    EXPECT_EQ(fromCar, 1);
    // Length 10 with looks of value 2 and 0.05 (counted as 0.1): between 5 and 100 items.
    const std::size_t before = manager.bonusesAddQueue().size();
    manager.SpawnFoodBonusesFromCar({{0, 0, 0, 0}, {6, 0, 8, 0}}, 3);
    const std::size_t trail = manager.bonusesAddQueue().size() - before;
    EXPECT_GE(trail, 5u);
    EXPECT_LE(trail, 100u);
}

TEST_F(BonusManagerTest, ClearEndsEveryItemButKeepsQueuedTrail)
{
    manager.BeginSpawnBonuses();
    TickFrames(1);
    manager.SpawnFoodBonusesFromCar({{0, 0, 0, 0}, {0.05f, 0, 0, 0}}, 3);
    manager.Clear();
    EXPECT_TRUE(manager.bonusList().empty());
    EXPECT_EQ(manager.GetBonusesCount(BonusType::Coin), 0);
    TickFrames(10);
    EXPECT_TRUE(manager.bonusList().empty());
    std::size_t matrices = 0;
    for (const auto& worker : drawing.workers())
        for (const auto& pair : worker->pairList()) matrices += pair->Matrices.size();
    EXPECT_EQ(matrices, 0u);
    manager.BeginSpawnBonuses();
    TickFrames(8);
    int fromCar = 0;
    for (const auto& item : manager.bonusList()) fromCar += item->FromCar ? 1 : 0;
    EXPECT_EQ(fromCar, 1);
}

// What the test learns of a food item the manager made: how often it was ticked, and whether
// it is gone.
struct FoodProbe {
    int ticks = 0;
    bool gone = false;
};
struct ProbedFood : BonusFood {
    explicit ProbedFood(FoodProbe& p) : probe(p) {}
    ~ProbedFood() override { probe.gone = true; }
    void Tick() override
    {
        ++probe.ticks;
        BonusFood::Tick();
    }
    FoodProbe& probe;
};

TEST_F(BonusManagerTest, ItemsAtRestAreLeftAloneYetEndAndWakeAsTickedOnesDo)
{
    BonusSettings& bs = *settings->bonusSettings;
    for (int* count : {&bs.foodCount, &bs.coinsCount, &bs.visionCount, &bs.magnetCount, &bs.speedCount,
                       &bs.multiplierCount, &bs.maneuverabilityCount, &bs.radarCount})
        *count = 0;
    std::array<FoodProbe, 3> probes;
    std::size_t made = 0;
    manager.SetFactory(BonusType::Food, [&] { return std::make_unique<ProbedFood>(probes[made++]); });
    manager.BeginSpawnBonuses();
    Car* car = Spawn(false, {40, 0, 40});
    // Left to expire; taken by a magnet; told to shrink: each while at rest.
    for (int i = 0; i < 3; ++i)
        manager.SpawnBonus(BonusType::Food, {10.0f * static_cast<float>(i), 0, 0}, 0.0f, 0, false, true);
    TickFrames(1, 0.05f);
    ASSERT_EQ(manager.bonusList().size(), 3u);
    std::array<BonusBase*, 3> managed{};
    std::array<std::unique_ptr<BonusFood>, 3> twins; // ticked on every frame
    for (int i = 0; i < 3; ++i) {
        managed[i] = manager.bonusList()[i].get();
        managed[i]->DisappearTime = 3;
        twins[i] = Make<BonusFood>(managed[i]->position(), 0.0f);
        twins[i]->DisappearTime = 3;
    }
    int ticksAtRest = 0;
    for (int frame = 1; frame <= 80; ++frame) {
        if (frame == 20) { // grown since 0.6 s
            ticksAtRest = probes[0].ticks;
            for (BonusBase* item : {managed[1], static_cast<BonusBase*>(twins[1].get())}) item->Interact(car);
            for (BonusBase* item : {managed[2], static_cast<BonusBase*>(twins[2].get())}) item->DelayedDispose();
        }
        Step(0.05f);
        manager.Tick();
        for (int i = 0; i < 3; ++i) {
            twins[i]->Tick();
            ASSERT_EQ(probes[i].gone, twins[i]->IsDisposed()) << "item " << i << ", frame " << frame;
            if (probes[i].gone) continue;
            EXPECT_EQ(managed[i]->scale(), twins[i]->scale()) << "item " << i << ", frame " << frame;
            EXPECT_EQ(managed[i]->position(), twins[i]->position()) << "item " << i << ", frame " << frame;
            EXPECT_EQ(managed[i]->isDisposeBegin(), twins[i]->isDisposeBegin()) << "item " << i << ", frame " << frame;
        }
        if (frame == 58) {
            EXPECT_EQ(probes[0].ticks, ticksAtRest); // resting until its 3 s are up
        }
    }
    for (const FoodProbe& probe : probes) EXPECT_TRUE(probe.gone);
    EXPECT_TRUE(manager.bonusList().empty());
}

// A food item that writes its number into a shared log on every tick, may run a hook then, and
// marks itself gone when destroyed.
struct TracedFood : BonusFood {
    TracedFood(int n, std::vector<int>& ticks, std::vector<bool>& goneFlags) : id(n), log(ticks), gone(goneFlags) {}
    ~TracedFood() override { gone[static_cast<std::size_t>(id)] = true; }
    void Tick() override
    {
        log.push_back(id);
        if (hook) std::exchange(hook, nullptr)();
        BonusFood::Tick();
    }
    int id;
    std::vector<int>& log;
    std::vector<bool>& gone;
    std::function<void()> hook;
};

class BonusManagerTraceTest : public BonusManagerTest {
protected:
    // The items end while the flags they set on destruction still exist.
    ~BonusManagerTraceTest() override { manager.Clear(); }
    // Only the items the test asks for, each a TracedFood numbered in spawn order.
    void Start()
    {
        BonusSettings& bs = *settings->bonusSettings;
        for (int* count : {&bs.foodCount, &bs.coinsCount, &bs.visionCount, &bs.magnetCount, &bs.speedCount,
                           &bs.multiplierCount, &bs.maneuverabilityCount, &bs.radarCount})
            *count = 0;
        manager.SetFactory(BonusType::Food, [this] {
            gone.push_back(false);
            auto item = std::make_unique<TracedFood>(static_cast<int>(items.size()), log, gone);
            items.push_back(item.get());
            return item;
        });
        manager.BeginSpawnBonuses();
    }
    void SpawnItems(int count)
    {
        for (int i = 0; i < count; ++i)
            manager.SpawnBonus(BonusType::Food, {static_cast<float>(i), 0, 0}, 0.0f, 0, false, true);
    }
    // The items alive now, in spawn order.
    std::vector<BonusBase*> Alive() const
    {
        std::vector<BonusBase*> alive;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!gone[i]) alive.push_back(items[i]);
        return alive;
    }
    std::vector<BonusBase*> Listed()
    {
        std::vector<BonusBase*> listed;
        for (const auto& item : manager.bonusList()) listed.push_back(item.get());
        return listed;
    }

    std::vector<int> log;
    std::vector<bool> gone;
    std::vector<TracedFood*> items;
};

TEST_F(BonusManagerTraceTest, ItemsTickInSpawnOrderHoweverTheyWake)
{
    Start();
    Car* car = Spawn(false, {40, 0, 40});
    SpawnItems(6);
    TickFrames(1, 0.05f);
    ASSERT_EQ(items.size(), 6u);
    for (TracedFood* item : items) item->DisappearTime = 100;
    // Both come due on one frame, the later one's moment first.
    items[5]->DisappearTime = 1.96f;
    items[2]->DisappearTime = 1.99f;
    TickFrames(20, 0.05f); // grown: all at rest
    log.clear();
    TickFrames(1, 0.05f);
    EXPECT_TRUE(log.empty());

    // Woken between frames: 4 by a magnet, 1 told to shrink. 1's tick wakes 3, which this walk
    // has yet to reach, and 0, which it has passed.
    items[1]->hook = [this] {
        items[3]->DelayedDispose();
        items[0]->DelayedDispose();
    };
    items[4]->Interact(car);
    items[1]->DelayedDispose();
    TickFrames(1, 0.05f);
    EXPECT_EQ(log, (std::vector<int>{1, 3, 4}));
    log.clear();
    TickFrames(1, 0.05f);
    EXPECT_EQ(log, (std::vector<int>{0, 1, 3, 4}));

    // Every walk goes in spawn order; 2 and 5 wake together when their time is up, and join 4
    // on its flight.
    std::vector<int> firstOfTheRest;
    for (int frame = 0; frame < 60; ++frame) {
        log.clear();
        TickFrames(1, 0.05f);
        EXPECT_TRUE(std::is_sorted(log.begin(), log.end())) << "frame " << frame;
        EXPECT_EQ(std::adjacent_find(log.begin(), log.end()), log.end()) << "frame " << frame;
        if (firstOfTheRest.empty() && (std::count(log.begin(), log.end(), 2) || std::count(log.begin(), log.end(), 5)))
            firstOfTheRest = log;
    }
    EXPECT_EQ(firstOfTheRest, (std::vector<int>{2, 4, 5})); // 4 still flies
    for (bool g : gone) EXPECT_TRUE(g);
    EXPECT_TRUE(manager.bonusList().empty());
}

TEST_F(BonusManagerTraceTest, EndedItemsLeaveOnTheirFrameAndTheListKeepsSpawnOrder)
{
    Start();
    SpawnItems(40);
    TickFrames(1, 0.05f);
    ASSERT_EQ(items.size(), 40u);
    // Items end from all over the list, a few a frame; the list is read only now and then, so
    // the holes they leave pile up in between.
    std::vector<bool> ended(items.size(), false);
    for (int frame = 0; frame < 26; ++frame) {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (!ended[i] && (i * 7 + 3) % 13 == static_cast<std::size_t>(frame % 13)) {
                items[i]->Dispose();
                ended[i] = true;
            }
        TickFrames(1, 0.05f);
        if (frame == 12) SpawnItems(15); // into the places of ended ones
        ended.resize(items.size(), false);
        for (std::size_t i = 0; i < items.size(); ++i) ASSERT_EQ(gone[i], ended[i]) << "item " << i << ", frame " << frame;
        if (frame % 5 == 4) {
            EXPECT_EQ(Listed(), Alive()) << "frame " << frame;
        }
    }
    EXPECT_GT(items.size(), 40u);
    EXPECT_EQ(Listed(), Alive());
}

TEST_F(BonusManagerTest, ForceUpdateScaleTakesTheCurrentItemSize)
{
    manager.BeginSpawnBonuses();
    TickFrames(1);
    settings->bonusSettings->initialScale = 2;
    manager.ForceUpdateScale();
    for (const auto& item : manager.bonusList()) EXPECT_FLOAT_EQ(item->initialScale(), 2);
}

} // namespace
} // namespace Tests
