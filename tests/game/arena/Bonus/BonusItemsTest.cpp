#include "game/arena/Bonus/BonusBoosterBase.h"
#include "game/arena/Bonus/BonusCoin.h"
#include "game/arena/Bonus/BonusFood.h"
#include "tests/game/arena/Bonus/BonusFixture.h"

#include <gtest/gtest.h>

namespace Tests {
namespace {

using namespace Roadix;

struct RecordingExecutor : IBonusExecutor {
    void Execute(Car&, float v) override { values.push_back(v); }
    void Tick() override {}
    bool IsDone() const override { return false; }
    void Dispose() override {}
    std::vector<float> values;
};
using TestBooster = BonusBoosterBase<RecordingExecutor, BonusType::Speed>;
using TestPlayerOnlyBooster = BonusBoosterBase<RecordingExecutor, BonusType::Radar, true>;

class BonusItemsTest : public BonusFixture {};

TEST_F(BonusItemsTest, ItemIsAStaticLayer10CircleAndGrowsAtItsRate)
{
    auto food = Make<BonusFood>({10, 1.5f, 10});
    ASSERT_TRUE(food->collider());
    EXPECT_EQ(food->collider()->Layer(), CollisionLayers::kBonus);
    EXPECT_TRUE(food->collider()->IsStatic());
    EXPECT_FLOAT_EQ(food->collider()->Radius(), 1.5f);
    EXPECT_FLOAT_EQ(food->scale(), 0);
    Run(*food, 0.3f);
    EXPECT_NEAR(food->scale(), 2.1f, 1e-3f);
    Run(*food, 0.5f);
    EXPECT_FLOAT_EQ(food->scale(), 4.2f);
    auto coin = Make<BonusCoin>({0, 1.5f, 0});
    Run(*coin, 1);
    EXPECT_FLOAT_EQ(coin->scale(), 4.9f);
    auto booster = Make<TestBooster>({0, 1.5f, 0});
    Run(*booster, 0.5f);
    EXPECT_NEAR(booster->scale(), 3.5f, 1e-3f);
}

TEST_F(BonusItemsTest, DrawsBodyMinimapAndGlowButFoodOnlyItsBody)
{
    auto food = Make<BonusFood>({0, 1.5f, 0}, 1.0f);
    auto coin = Make<BonusCoin>({5, 1.5f, 0});
    std::size_t matrices = 0;
    for (const auto& worker : drawing.workers())
        for (const auto& pair : worker->pairList()) matrices += pair->Matrices.size();
    EXPECT_EQ(matrices, 1u + 3u); // food body; coin body, minimap mark, glow
    EXPECT_EQ(food->variation(), 1);
    EXPECT_FLOAT_EQ(food->amount, 0.05f);
    ASSERT_TRUE(drawing.GetWorker(settings->bonusSettings->bonusInfo[0].materials[1].material));
    Run(*coin, 0.2f);
    const auto* coinWorker = drawing.GetWorker(settings->bonusSettings->bonusInfo[1].materials[0].material);
    ASSERT_TRUE(coinWorker);
    EXPECT_NEAR(coinWorker->pairList()[0]->Matrices[0].m03, 5, 1e-4f);
    coin->Dispose();
    food->Dispose();
    matrices = 0;
    for (const auto& worker : drawing.workers())
        for (const auto& pair : worker->pairList()) matrices += pair->Matrices.size();
    EXPECT_EQ(matrices, 0u);
    EXPECT_EQ(despawns, 2);
}

TEST_F(BonusItemsTest, UntakenItemExpiresThenShrinksAndEndsOnce)
{
    auto food = Make<BonusFood>({0, 1.5f, 0});
    EXPECT_GE(food->DisappearTime, 30);
    EXPECT_LE(food->DisappearTime, 60);
    food->DisappearTime = 1;
    Run(*food, 1.1f);
    EXPECT_TRUE(food->isDisposeBegin());
    Run(*food, 0.5f); // 4.2 at 9 per second
    EXPECT_TRUE(food->IsDisposed());
    EXPECT_EQ(despawns, 1);
    food->Dispose();
    Run(*food, 0.2f);
    EXPECT_EQ(despawns, 1);
}

TEST_F(BonusItemsTest, DISABLED_ScaleOneMagnetPicksAnItemAt4Point2ButNotAt4Point3)
{
    Car* car = Spawn(false);
    const Engine::Vector3 c = car->MagnetCollider()->Center();
    const float reach = car->MagnetCollider()->Radius() + 1.5f;
    auto near = Make<BonusFood>({c.x + reach - 0.01f, 1.5f, c.z});
    auto far = Make<BonusFood>({c.x - reach - 0.1f, 1.5f, c.z});
    engine->Tick();
    EXPECT_TRUE(near->IsFlying());
    EXPECT_FALSE(near->collider());
    EXPECT_FALSE(far->IsFlying());
}

TEST_F(BonusItemsTest, FoodFlightTakesTwoSecondsAndFeedsThePlayer)
{
    settings->carSettings->incEveryLength = 0;
    settings->bonusSettings->minFoodAmount = settings->bonusSettings->maxFoodAmount = 1.25f;
    settings->generalSettings->SetGameMode(GameMode::Time);
    Car* car = Spawn(true);
    auto food = Make<BonusFood>({20, 1.5f, 20});
    food->Interact(car);
    Run(*food, 1.9f);
    EXPECT_FALSE(food->IsDisposed());
    Run(*food, 0.15f);
    EXPECT_TRUE(food->IsDisposed());
    // 1.25 x 2 in the timed mode = 2.5, shown rounded half to even.
    EXPECT_FLOAT_EQ(car->carLengthTemponary, 2.5f);
    EXPECT_FLOAT_EQ(meta.session, 2.5f);
    EXPECT_FLOAT_EQ(meta.total, 2.5f);
    EXPECT_FLOAT_EQ(meta.maxSession, 2.5f);
    EXPECT_EQ(meta.exp, 4);
    EXPECT_EQ(texts, std::vector<int>{2});
}

TEST_F(BonusItemsTest, FoodValueRules)
{
    struct Case {
        GameMode mode;
        bool isMe;
        float multiplier;
        float expected;
    };
    for (const Case& c : {Case{GameMode::Infinity, true, 1, 10}, Case{GameMode::Time, true, 2, 40},
                          Case{GameMode::Time, false, 2, 60}, Case{GameMode::Infinity, false, 1, 30}}) {
        settings->generalSettings->SetGameMode(c.mode);
        EXPECT_FLOAT_EQ(BonusFood::FoodValue(10, c.isMe, c.multiplier), c.expected);
    }
}

TEST_F(BonusItemsTest, BotFoodGrowsTheCarOnlyAndAFailingTextIsLogged)
{
    settings->carSettings->incEveryLength = 0;
    settings->bonusSettings->minFoodAmount = settings->bonusSettings->maxFoodAmount = 2;
    Car* bot = Spawn(false);
    auto food = Make<BonusFood>({0, 1.5f, 0});
    food->Interact(bot);
    Run(*food, 2.05f);
    EXPECT_FLOAT_EQ(bot->carLengthTemponary, 6);
    EXPECT_EQ(meta.exp, 0);
    context.incomeTextFactory = [](Engine::Vector3, int) { throw std::runtime_error("none"); };
    Car* me = Spawn(true);
    auto mine = Make<BonusFood>({0, 1.5f, 0});
    mine->Interact(me);
    Run(*mine, 2.05f);
    EXPECT_EQ(meta.exp, 4); // the rest still happens
}

TEST_F(BonusItemsTest, FlightToADeadOrGoneCarEndsWithoutEffect)
{
    settings->carSettings->incEveryLength = 0;
    Car* car = Spawn(false);
    auto food = Make<BonusFood>({10, 1.5f, 10});
    food->Interact(car);
    Run(*food, 0.5f);
    car->Die(nullptr);
    Run(*food, 2);
    EXPECT_FALSE(food->IsFlying());
    EXPECT_FALSE(food->IsDisposed());

    Car* other = Spawn(false, {30, 0, 30});
    auto coin = Make<BonusCoin>({30, 1.5f, 40});
    coin->Interact(other);
    Engine::Object::Destroy(other->gameObject());
    Run(*coin, 2.5f);
    EXPECT_FALSE(coin->IsFlying());
    EXPECT_FALSE(coin->IsDisposed());
    coin->DisappearTime = 0;
    Run(*coin, 1);
    EXPECT_TRUE(coin->IsDisposed());
}

TEST_F(BonusItemsTest, ShrinkingItemTouchedEndsAtSizeZeroWithoutEffect)
{
    settings->carSettings->incEveryLength = 0;
    Car* car = Spawn(false);
    auto food = Make<BonusFood>({0, 1.5f, 0});
    Run(*food, 1);
    food->DelayedDispose();
    food->Interact(car);
    Run(*food, 0.6f);
    EXPECT_TRUE(food->IsDisposed());
    EXPECT_FLOAT_EQ(car->carLengthTemponary, 0);
}

TEST_F(BonusItemsTest, CoinsGoToThePlayerOnly)
{
    int pushes = 0;
    BonusCoin::playerCatchedCoin = [&](int count) { pushes += count; };
    Car* bot = Spawn(false);
    auto coin = Make<BonusCoin>({0, 1.5f, 0});
    coin->Interact(bot);
    Run(*coin, 2.05f);
    EXPECT_TRUE(coin->IsDisposed());
    EXPECT_EQ(meta.coins, 0);
    Car* me = Spawn(true);
    auto mine = Make<BonusCoin>({0, 1.5f, 0});
    mine->Interact(me);
    EXPECT_EQ(pushes, 2); // shown while still flying
    Run(*mine, 2.05f);
    EXPECT_EQ(meta.coins, 1);
    BonusCoin::playerCatchedCoin = nullptr;
}

TEST_F(BonusItemsTest, BoosterStartsTheCarsExecutorWithTheRowStrength)
{
    Car* bot = Spawn(false);
    auto booster = Make<TestBooster>({0, 1.5f, 0});
    booster->Interact(bot);
    Run(*booster, 2.05f);
    ASSERT_TRUE(booster->executor);
    EXPECT_EQ(static_cast<RecordingExecutor*>(booster->executor)->values, std::vector<float>{2});
    EXPECT_EQ(bot->BoostersCount(), 1u);
    auto radar = Make<TestPlayerOnlyBooster>({0, 1.5f, 0});
    Car* other = Spawn(false);
    radar->Interact(other);
    Run(*radar, 2.05f);
    EXPECT_TRUE(radar->IsDisposed());
    EXPECT_EQ(other->BoostersCount(), 0u);
}

} // namespace
} // namespace Tests
