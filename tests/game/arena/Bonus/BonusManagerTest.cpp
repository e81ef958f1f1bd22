#include "game/arena/Bonus/BonusManager.h"
#include "tests/game/arena/Bonus/BonusFixture.h"

#include <gtest/gtest.h>

#include <cmath>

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
