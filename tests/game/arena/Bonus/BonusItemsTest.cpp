/*
 * Checks the life of bonus items: they grow, get picked up, fly to a car for two seconds and take
 * effect, or they expire and shrink away. The pick-up tests call Interact directly and then Run
 * for 2.05 seconds, just past the arrival; the magnet test goes through the collision engine
 * instead. Effects are read from the car and from the fixture's recorders, with bots as the
 * contrast for what only the player may receive. The last test renders a frame and samples its
 * pixels.
 */
#include "game/arena/Bonus/BonusBoosterBase.h"
#include "game/arena/Bonus/BonusBoosters.h"
#include "game/arena/Bonus/BonusCoin.h"
#include "game/arena/Bonus/BonusFood.h"
#include "game/arena/Bonus/BonusSceneData.h"
#include "platform/engine/sdl/CameraView.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Window.h"
#include "tests/game/arena/Bonus/BonusFixture.h"
#include "tests/game/arena/Game/RecordingScreens.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Tests {
namespace {

using namespace Roadix;

// IsDone stays false, so the car keeps the executor and its values can still be read after the
// pick-up.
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
    // Items grow by 7 a second up to a limit of their own: 0.3 s gives 2.1, and 0.5 s more would
    // give 5.6, but food stops at 4.2.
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
    // The value 1 picks food's second look, whose table entry holds the 0.05 expected as the
    // amount below.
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
    // m03 is the x part of the translation, so this shows the drawn matrix standing at the coin's
    // x of 5.
    EXPECT_NEAR(coinWorker->pairList()[0]->Matrices[0].m03, 5, 1e-4f);
    // Dispose ends an item at once, without the shrinking that DelayedDispose starts, and takes
    // its matrices out of the drawing service.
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
    // Replaces the random lifetime. After 1.1 s the food is past it and already full-grown, since
    // 4.2 at 7 a second takes 0.6 s.
    food->DisappearTime = 1;
    Run(*food, 1.1f);
    EXPECT_TRUE(food->isDisposeBegin());
    Run(*food, 0.5f); // 4.2 at 9 per second
    EXPECT_TRUE(food->IsDisposed());
    EXPECT_EQ(despawns, 1);
    // Neither a second Dispose nor later ticks may report the despawn again.
    food->Dispose();
    Run(*food, 0.2f);
    EXPECT_EQ(despawns, 1);

    auto coin = Make<BonusCoin>({0, 1.5f, 0});
    Run(*coin, 1); // grown to 4.9
    coin->DelayedDispose();
    Run(*coin, 0.2f);
    EXPECT_NEAR(coin->scale(), 4.9f - 9 * 0.2f, 1e-3f);
    EXPECT_FALSE(coin->IsDisposed());
}

TEST_F(BonusItemsTest, ScaleOneMagnetPicksAnItemAt4Point2ButNotAt4Point3)
{
    // Items stand 1.5 above the ground circles and contacts are measured in 3D: the magnet (3)
    // and the item (1.5) touch within 4.5, which on the ground is sqrt(4.5^2 - 1.5^2) = 4.24.
    Car* bot = Spawn(false, {-40, 0, -40});
    // The cars stand 80 apart on both axes, so an item placed beside one is far out of the other's
    // reach.
    Car* me = Spawn(true, {40, 0, 40});
    Step(); // the cars drive a frame: their magnets follow the heads
    const Engine::Vector3 directions[] = {{1, 0, 0}, {0, 0, 1}, {-0.6f, 0, 0.8f}, {0.7071f, 0, -0.7071f}};
    for (Car* car : {bot, me}) {
        ASSERT_FLOAT_EQ(car->MagnetCollider()->Radius(), 3);
        const Engine::Vector3 c = car->MagnetCollider()->Center();
        ASSERT_LT(std::abs(c.y), 0.1f); // the car's height offset
        for (const Engine::Vector3& d : directions) {
            // With the height difference of 1.5 the distances are sqrt(4.2^2 + 1.5^2) = 4.46,
            // inside 4.5, and sqrt(4.3^2 + 1.5^2) = 4.55, outside it.
            auto near = Make<BonusFood>({c.x + d.x * 4.2f, 1.5f, c.z + d.z * 4.2f});
            auto far = Make<BonusFood>({c.x + d.x * 4.3f, 1.5f, c.z + d.z * 4.3f});
            ASSERT_FLOAT_EQ(near->collider()->Radius(), 1.5f);
            ASSERT_FLOAT_EQ(near->collider()->Center().y, 1.5f);
            engine->Tick();
            EXPECT_TRUE(near->IsFlying()) << car->Nickname << " " << d.x << "," << d.z;
            // An item in flight has given up its collider, so no other car can touch it.
            EXPECT_FALSE(near->collider());
            EXPECT_FALSE(far->IsFlying()) << car->Nickname << " " << d.x << "," << d.z;
            EXPECT_TRUE(far->collider());
        }
    }
}

TEST_F(BonusItemsTest, FoodFlightTakesTwoSecondsAndFeedsThePlayer)
{
    settings->carSettings->incEveryLength = 0;
    // Equal bounds take chance out of the amount, which the sums below depend on.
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
    // 4 is twice the rounded 2; twice the unrounded 2.5 would have been 5.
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
    // For the player the timed mode and the multiplier both double: 10 x 2 x 2 = 40. A bot starts
    // from three times the food but gets only one of the two doublings: 10 x 3 x 2 = 60.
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
    // The bot's car gets three times the 2, while the player's record stays untouched.
    EXPECT_FLOAT_EQ(bot->carLengthTemponary, 6);
    EXPECT_EQ(meta.exp, 0);
    // Swapped in before the next item is made, because Make passes the context to Init.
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
    // The car dies 0.5 s into the flight. The food then stops flying but is not disposed, even
    // after its arrival time has passed.
    car->Die(nullptr);
    Run(*food, 2);
    EXPECT_FALSE(food->IsFlying());
    EXPECT_FALSE(food->IsDisposed());

    Car* other = Spawn(false, {30, 0, 30});
    auto coin = Make<BonusCoin>({30, 1.5f, 40});
    coin->Interact(other);
    // This goes further than Die: the target object itself is destroyed, and the coin has to end
    // its flight without it.
    Engine::Object::Destroy(other->gameObject());
    Run(*coin, 2.5f);
    EXPECT_FALSE(coin->IsFlying());
    EXPECT_FALSE(coin->IsDisposed());
    // The coin now counts as expired. Shrinking from at most 4.9 at 9 a second takes about 0.55 s,
    // so one second is enough.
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
    // The touch comes after the shrinking has begun. The food is gone after 4.2 / 9 = 0.47 s, long
    // before a two-second flight could feed the car.
    food->Interact(car);
    Run(*food, 0.6f);
    EXPECT_TRUE(food->IsDisposed());
    EXPECT_FLOAT_EQ(car->carLengthTemponary, 0);
}

TEST_F(BonusItemsTest, CoinsGoToThePlayerOnly)
{
    RecordingScreens screens;
    context.screens = &screens;
    Car* bot = Spawn(false);
    auto coin = Make<BonusCoin>({0, 1.5f, 0});
    coin->Interact(bot);
    Run(*coin, 2.05f);
    EXPECT_TRUE(coin->IsDisposed());
    EXPECT_EQ(meta.coins, 0);
    Car* me = Spawn(true);
    auto mine = Make<BonusCoin>({0, 1.5f, 0});
    mine->Interact(me);
    // Shown while still flying: the coin line with its count of 2.
    EXPECT_EQ(screens.calls, std::vector<std::string>{"push 0 2"});
    Run(*mine, 2.05f);
    EXPECT_EQ(meta.coins, 1);
    // The arrival pays the coin without a second push to the screens.
    EXPECT_EQ(screens.calls.size(), 1u);
}

TEST_F(BonusItemsTest, BoosterStartsTheCarsExecutorWithTheRowStrength)
{
    Car* bot = Spawn(false);
    auto booster = Make<TestBooster>({0, 1.5f, 0});
    booster->Interact(bot);
    Run(*booster, 2.05f);
    // The item starts the executor on arrival and the car counts it as its one booster; the 2 is
    // the strength in the fixture's table row.
    ASSERT_TRUE(booster->executor);
    EXPECT_EQ(static_cast<RecordingExecutor*>(booster->executor)->values, std::vector<float>{2});
    EXPECT_EQ(bot->BoostersCount(), 1u);
    // The last template argument of this type limits it to the player: a bot uses the item up but
    // gets no executor.
    auto radar = Make<TestPlayerOnlyBooster>({0, 1.5f, 0});
    Car* other = Spawn(false);
    radar->Interact(other);
    Run(*radar, 2.05f);
    EXPECT_TRUE(radar->IsDisposed());
    EXPECT_EQ(other->BoostersCount(), 0u);
}

TEST_F(BonusItemsTest, PickUpsSignalAndTickForThePlayerOnlyAfterTheirEffect)
{
    settings->carSettings->incEveryLength = 0;
    settings->bonusSettings->minFoodAmount = settings->bonusSettings->maxFoodAmount = 3;
    struct Case {
        const char* kind;
        std::function<std::unique_ptr<BonusBase>()> make;
        const char* signal; // what the player's pick-up fires
        int haptics;        // ticks of the player's pick-up
        // What the test's own listener reads at the moment of the signal; an effect applied later
        // would still show its old value, such as "coins 0".
        const char* seenAtSignal;
    };
    const Case cases[] = {
        {"food", [this]() -> std::unique_ptr<BonusBase> { return Make<BonusFood>({0, 1.5f, 0}); }, "food 3", 0, "exp 6"},
        {"coin", [this]() -> std::unique_ptr<BonusBase> { return Make<BonusCoin>({0, 1.5f, 0}); }, "coin", 1, "coins 1"},
        {"speed", [this]() -> std::unique_ptr<BonusBase> { return Make<BonusSpeed>({0, 1.5f, 0}); }, "booster", 1, "speed 2"},
    };
    // What was already done when the signal arrived (each signal follows its effect).
    std::vector<std::string> seenAtSignal;
    // The speed listener reads the car through this variable, so it has to be set before a booster
    // arrives.
    Car* taker = nullptr;
    Engine::Subscriptions subs;
    subs += signals.Listen<PlayerCollectCoinSignal>([&] { seenAtSignal.push_back("coins " + std::to_string(meta.coins)); });
    subs += signals.Listen<PlayerCollectBoosterSignal>([&] {
        seenAtSignal.push_back("speed " + std::to_string(static_cast<int>(taker->SpeedMultiplier)));
    });
    subs += signals.Listen<PlayerCollectFoodSignal>([&](const PlayerCollectFoodSignal&) {
        seenAtSignal.push_back("exp " + std::to_string(meta.exp));
    });
    for (const Case& c : cases) {
        for (bool isMe : {false, true}) {
            heard.heard.clear();
            seenAtSignal.clear();
            // Assigned in place, so the pointer in context.playerMeta keeps pointing at the record
            // in use.
            meta = {};
            // The log still holds the lines of earlier cases, so only the difference counts.
            const int hapticsBefore = Haptics();
            taker = Spawn(isMe, {isMe ? 30.0f : -30.0f, 0, 0});
            auto item = c.make();
            item->Interact(taker);
            Run(*item, 2.05f);
            ASSERT_TRUE(item->IsDisposed()) << c.kind;
            // A bot uses the item up as well, yet no signal, tick or income may come of it.
            if (!isMe) {
                EXPECT_TRUE(heard.heard.empty()) << c.kind;
                EXPECT_EQ(Haptics(), hapticsBefore) << c.kind;
                EXPECT_EQ(meta.coins + meta.exp, 0) << c.kind;
                continue;
            }
            EXPECT_EQ(heard.heard, std::vector<std::string>{c.signal}) << c.kind;
            EXPECT_EQ(Haptics() - hapticsBefore, c.haptics) << c.kind;
            ASSERT_EQ(seenAtSignal.size(), 1u) << c.kind;
            EXPECT_EQ(seenAtSignal[0], c.seenAtSignal);
        }
    }
    EXPECT_EQ(meta.irregular, 0); // coins arrive as regular income
}

TEST_F(BonusItemsTest, APlayerWhoDiesMidFlightGetsNothingFromTheItem)
{
    settings->carSettings->incEveryLength = 0;
    struct Case {
        const char* kind;
        std::function<std::unique_ptr<BonusBase>()> make;
    };
    const Case cases[] = {
        {"food", [this]() -> std::unique_ptr<BonusBase> { return Make<BonusFood>({5, 1.5f, 5}); }},
        {"coin", [this]() -> std::unique_ptr<BonusBase> { return Make<BonusCoin>({5, 1.5f, 5}); }},
        {"magnet", [this]() -> std::unique_ptr<BonusBase> { return Make<BonusMagnet>({5, 1.5f, 5}); }},
    };
    for (const Case& c : cases) {
        heard.heard.clear();
        Car* me = Spawn(true);
        auto item = c.make();
        item->Interact(me);
        // One second is half the flight; the two seconds run after the death go well past the
        // planned arrival.
        Run(*item, 1);
        me->Die(nullptr); // its own haptic pulse comes here
        const int haptics = Haptics();
        Run(*item, 2);
        EXPECT_FALSE(item->IsFlying()) << c.kind;
        EXPECT_FALSE(item->IsDisposed()) << c.kind; // it waits out its lifetime
        EXPECT_FALSE(item->collider()) << c.kind;   // and cannot be taken again
        EXPECT_TRUE(heard.heard.empty()) << c.kind;
        EXPECT_EQ(Haptics(), haptics) << c.kind;
        // Of the three kinds only the magnet has an executor to check; the cast gives null for
        // food and coin.
        if (auto* booster = dynamic_cast<BonusMagnet*>(item.get())) {
            EXPECT_EQ(booster->executor, nullptr);
        }
    }
    // The record is not reset between the cases, so these zeros cover all three.
    EXPECT_EQ(meta.coins, 0);
    EXPECT_EQ(meta.exp, 0);
    EXPECT_EQ(meta.session + meta.total, 0);
    EXPECT_TRUE(texts.empty());
}

TEST_F(BonusItemsTest, TheGeneratedLooksShowRoundItemsWhereTheyStandAndTheFloorAroundThem)
{
    constexpr int W = 320, H = 240;
    Engine::Window window(Engine::WindowOptions{.width = W, .height = H, .headless = true});
    // The scene brings no looks: the generated ones, textured now that a window exists.
    BonusSettings& bs = *settings->bonusSettings;
    // FillMissing fills in what is absent, so the fixture's rows and materials have to go first.
    bs.bonusInfo.clear();
    bs.bonusMinimapMaterial = bs.foodGlowMaterial = nullptr;
    BonusSceneData::FillMissing(bs);
    // The context still holds the fixture's own minimap material and needs the new one before
    // items are made.
    context.bonusMinimapMaterial = bs.bonusMinimapMaterial;
    ASSERT_TRUE(bs.GetBonusInfo(BonusType::Food)->materials[0].material->texture);

    auto food = Make<BonusFood>({-4, 1.5f, 0}, 0.0f); // the red look
    auto speed = Make<BonusSpeed>({4, 1.5f, 0});
    // One second outlasts the growth, so the food is drawn at its full 4.2.
    Run(*food, 1);
    Run(*speed, 1);

    Engine::CameraView top;
    top.position = Engine::Vector3(0, 20, 0);
    top.rotation = Engine::Quaternion::Euler(90, 0, 0);
    top.orthographic = true;
    // This is half the height of the view: 240 pixels over 12 units. The width then covers x from
    // -8 to 8, with both items inside.
    top.orthographicSize = 6; // 20 pixels a unit
    top.cullingMask = ~(1u << 8); // the world, without the minimap marks
    window.BeginFrame(Engine::Color::black);
    drawing.Draw();
    // Counts what was submitted, before a camera is involved: 2 triangles for each of 4 quads,
    // including the minimap mark that the culling mask leaves out of the picture.
    EXPECT_EQ(window.renderer().submittedTriangles(), 2 * 4); // food's body; the booster's body, mark and glow
    window.renderer().Render(top);
    window.Present();
    // Without this variable no picture is written; the checks below do not need the file.
    if (const char* dir = std::getenv("ROADIX_PICTURES"))
        window.SaveScreenshot((std::filesystem::path(dir) / "bonus_items.png").string());
    const Engine::Image frame = window.LastFrame();
    auto pixel = [&](float x, float z) {
        const Engine::Vector3 p = top.WorldToScreenPoint({x, 0, z}, W, H);
        // Screen y counts up from the bottom and image rows down from the top, hence the flip. At
        // 20 pixels a unit, x = -4 falls near column 160 - 80 = 80.
        const std::uint8_t* c = frame.At(static_cast<int>(p.x), H - 1 - static_cast<int>(p.y));
        return std::array<int, 3>{c[0], c[1], c[2]};
    };
    const std::array<int, 3> red = pixel(-4, 0);
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[1] + red[2], 160);
    const std::array<int, 3> blue = pixel(4, 0); // the speed look under its glow
    EXPECT_GT(blue[2], 200);
    // The glow lies over the body and changes its colour, so blue only has to lead red by a clear
    // margin.
    EXPECT_GT(blue[2], blue[0] + 40);
    // The body is a disc of half the quad (4.2 wide for food): its corners stay transparent.
    EXPECT_EQ(pixel(-4 + 1.9f, 0.85f), (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(pixel(0, 0), (std::array<int, 3>{0, 0, 0}));
}

} // namespace
} // namespace Tests
