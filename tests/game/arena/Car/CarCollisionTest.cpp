/*
 * Checks what a car's head contact leads to and what a death does. Some tests hand a collider
 * straight to the head's collision handler, which isolates the rule from the geometry; others
 * place circles and let the engine's tick find the contact. Deaths are reported through the car's
 * death callback, which the fixture turns into text, while the fixture's stats count the player's
 * kills and deaths.
 */
#include "game/arena/Car/CarFixture.h"

#include "game/arena/Collision/CollisionEngineMonoCircleCollider.h"
#include "game/arena/Collision/CollisionLayers.h"
#include "platform/engine/Template.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::Vector3;
using Roadix::Car;
using Roadix::IBonusExecutor;

// Keeps two records: deaths names the victim and its killer, and log holds the order of events
// from several sources. Both start empty because gtest builds a new fixture object for each test,
// but a loop inside one test has to clear them itself.
class CarCollisionTest : public Tests::CarFixture {
protected:
    // Watches deaths as the game manager would.
    void Watch(Car* car, const std::string& name)
    {
        // The name is captured by value because the callback runs long after Watch has returned.
        // The collider's flag is read inside the callback, so the log shows its state at the
        // moment the death is announced.
        car->onCarDied = [this, name](Car& dead, Car* killer) {
            deaths.push_back(name + (killer ? " by " + killer->Nickname : " alone"));
            log.push_back("died, circles removed " + std::to_string(dead.HeadCollider()->IsRemoved));
        };
    }
    // Ends the immortality a car spawns with, without stepping the clock through its 5 seconds.
    void MakeMortal(Car* car) { car->immortalTime = 0; }

    std::vector<std::string> deaths;
    std::vector<std::string> log;
};

TEST_F(CarCollisionTest, HeadIntoBodyTable)
{
    struct Case {
        const char* what;
        bool hitterIsMe, ownerIsMe, headPoint;
        // The player's setting for head-on hits. The rows use 99 where the player is to win and -1
        // where it is to lose.
        int chance;
        bool hitterImmortal, ownerImmortal;
        std::vector<std::string> deaths;
        // Expected counters, which concern the player alone: a bot killed by another bot leaves
        // both at 0.
        int kills, playerDeaths;
    };
    // A hit costs the hitter its life in each row with a death but one: a player who wins against
    // a bot's head point kills the owner instead. An immortal car on either side of the hit means
    // that neither dies.
    const Case cases[] = {
        {"bot into bot", false, false, true, 75, false, false, {"hitter by owner"}, 0, 0},
        {"player into a bot's body", true, false, false, 99, false, false, {"hitter by owner"}, 0, 1},
        {"player wins head-on", true, false, true, 99, false, false, {"owner by hitter"}, 1, 0},
        {"player loses head-on", true, false, true, -1, false, false, {"hitter by owner"}, 0, 1},
        {"bot into the player's head point", false, true, true, 99, false, false, {"hitter by owner"}, 1, 0},
        {"bot into the player's body", false, true, false, 99, false, false, {"hitter by owner"}, 1, 0},
        {"immortal body is passable", false, false, false, 75, false, true, {}, 0, 0},
        {"immortal bot through the player", false, true, false, 75, true, false, {}, 0, 0},
        {"immortal player into a bot's body", true, false, false, 99, true, false, {}, 0, 0},
        {"immortal player wins head-on", true, false, true, 99, true, false, {}, 0, 0},
        {"immortal player loses head-on", true, false, true, -1, true, false, {}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One fixture object serves all the rows, so the records of the row before must go first.
        deaths.clear();
        stats = {};
        settings->playerSettings->headToHeadChance = c.chance;
        Car* hitter = Spawn(c.hitterIsMe, {-30, 0, 0}, 3, "hitter");
        Car* owner = Spawn(c.ownerIsMe, {30, 0, 0}, 3, "owner");
        hitter->Nickname = "hitter";
        owner->Nickname = "owner";
        if (!c.hitterImmortal) MakeMortal(hitter);
        if (!c.ownerImmortal) MakeMortal(owner);
        Watch(hitter, "hitter");
        Watch(owner, "owner");
        const auto& body = owner->BodyColliders();
        // The cars stand 60 apart, so this direct call is the only contact between them. The last
        // body collider is the owner's head point and the first is its tail.
        hitter->OnHeadCollisionEvent(*(c.headPoint ? body.back() : body.front()));
        EXPECT_EQ(deaths, c.deaths);
        EXPECT_EQ(stats.kills, c.kills);
        EXPECT_EQ(stats.deaths, c.playerDeaths);
        // Clears away survivors without a death; a car that died is no longer spawned and is
        // skipped. The pointers can still be read here because destroyed cars go with the Step
        // below.
        for (Car* car : {hitter, owner})
            if (car->isSpawned) car->Dispose();
        Step();
    }
}

// A solid thing that is not a car: its contact kills without a killer.
struct Wall : Roadix::IInteractable {
    void Interact(Roadix::ICar* car) override { car->Die(nullptr); }
};

TEST_F(CarCollisionTest, BordersPropsAndTheClockKillEvenTheImmortal)
{
    Wall wall;
    auto border = engine->CreateCircleCollider(&wall, {80, 0, 80}, 2.5f, nullptr, true, Roadix::CollisionLayers::kSolid, -1);
    Car* car = Spawn(true, {0, 0, 0});
    Watch(car, "player");
    ASSERT_TRUE(car->IsImmortal());
    // The car is still immortal, yet it dies: the wall calls Die itself, so the immunity that
    // applies between cars does not come in. The null killer is what the record shows as "alone".
    car->OnHeadCollisionEvent(*border);
    EXPECT_EQ(deaths, std::vector<std::string>{"player alone"});
    EXPECT_EQ(stats.deaths, 1);

    // An obstacle prop on a scene object, met through the engine's tick.
    auto* prop = Engine::GameObject::Create("Cactus")->AddComponent<Roadix::CollisionEngineMonoCircleCollider>();
    prop->Construct(*engine);
    prop->radius = 1;
    prop->offset = Vector3(1, 0, 0);
    prop->transform()->SetPosition({-40, 0, 40});
    Step(); // its circle is made before its first frame
    ASSERT_TRUE(prop->col);
    // The circle lies at the object's position plus the prop's offset: -40 + 1 = -39.
    EXPECT_EQ(prop->col->Center(), Vector3(-39, 0, 40));
    // Spawned right on the prop's centre and left immortal, so the next tick must find an overlap
    // and the death must ignore immortality.
    Car* bot = Spawn(false, {-39, 0, 40}, 3, "bot");
    Watch(bot, "bot");
    engine->Tick();
    EXPECT_EQ(deaths, (std::vector<std::string>{"player alone", "bot alone"}));
    Engine::Object::Destroy(prop->gameObject());
    // The destroyed prop leaves with the frame, and the tick after it brings the engine's count up
    // to date.
    Step();
    engine->Tick();
    EXPECT_EQ(engine->collidersCount(), 1u); // the border only

    // The timed mode's end: a death without killer.
    Car* timed = Spawn(true, {10, 0, 10});
    Watch(timed, "timed");
    timed->Die(nullptr);
    EXPECT_EQ(deaths.back(), "timed alone");
}

TEST_F(CarCollisionTest, AHeadOnWinInTwoSharedCellsKillsAndCountsOnce)
{
    settings->playerSettings->headToHeadChance = 99;
    Car* bot = Spawn(false, {2.5f, 0, 2.5f}, 3, "bot");
    MakeMortal(bot);
    Watch(bot, "bot");
    // The player's head circle sits on the corner of the bot's cell farthest from the bot's
    // tail point, so it straddles four cells and touches only the (widened) head point.
    const Vector3 tail = bot->BodyColliders().front()->Center();
    const Vector3 point = bot->BodyColliders().back()->Center();
    Vector3 corner;
    // Picks the corner of the 5 by 5 cell that is farthest from the tail point; the bot stands at
    // the cell's middle, 2.5 from each side.
    for (Vector3 c : {Vector3(0, 0, 0), Vector3(5, 0, 0), Vector3(0, 0, 5), Vector3(5, 0, 5)})
        if (Vector3::Distance(c, tail) > Vector3::Distance(corner, tail)) corner = c;
    // 3 is the sum of two radii of 1.5, the player's head and the bot's tail circle. Beyond it the
    // two cannot touch, which leaves the head point as the only possible contact.
    ASSERT_GT(Vector3::Distance(corner, tail), 3.0f);
    Car* me = Spawn(true, {60, 0, 60});
    MakeMortal(me);
    Watch(me, "player");
    // Moves the head circle alone and keeps the magnet at the car's own place, so no other part of
    // the player takes part in the tick.
    me->HeadCollider()->SetCenter(corner);
    me->MagnetCollider()->SetCenter({60, 0, 60});
    // Reaches 0.5 past the corner, so the circles overlap around the point where the cells meet.
    // The same pair can then turn up in more than one cell, and must still give one death and one
    // kill.
    bot->BodyColliders().back()->SetRadius(Vector3::Distance(corner, point) + 0.5f);
    engine->Tick();
    EXPECT_EQ(deaths, std::vector<std::string>{"bot by Player"});
    EXPECT_EQ(stats.kills, 1);
    // A dead car neither interacts nor dies again.
    bot->InteractByCar(*me, true);
    bot->Die(me);
    EXPECT_EQ(deaths.size(), 1u);
}

// A booster that does nothing but note when it is undone. The log pointer is null until a test
// sets it, and Dispose checks for that.
struct Booster : IBonusExecutor {
    void Execute(Car&, float) override {}
    void Tick() override {}
    bool IsDone() const override { return done; }
    void Dispose() override
    {
        done = true;
        if (log) log->push_back("booster undone");
    }
    bool done = false;
    std::vector<std::string>* log = nullptr;
};

TEST_F(CarCollisionTest, DeathRunsItsStepsInOrderAndLeavesNothingBehind)
{
    Engine::Templates::Register("Boom", [](Engine::GameObject&) {});
    Car* car = Engine::GameObject::Create("Car")->AddComponent<Car>();
    car->Construct(nullptr, *settings, &steering, &bonuses, &stats, *engine, nullptr, Engine::Templates::Find("Boom"),
                   &camera);
    car->InitCar(Roadix::CarSkinInfo::DefaultSkin(), Engine::Color::red, 0, {5, 0, 5}, 20, "Player", true);
    Step(0.05f, 10);
    bonuses.log = &log;
    static_cast<Booster*>(car->ApplyBonusBooster<Booster>())->log = &log;
    Watch(car, "player");
    // Taken before the death, as the expected values for the food trail and the explosion's place.
    const std::size_t points = car->GetPath().size();
    const Vector3 head = car->GetPosition();
    const Vector3 forward = car->Head()->forward();

    car->Die(nullptr);
    // Boosters are undone first, then the food is laid, and the death is announced last. The final
    // 1 is the removed flag, so listeners hear of the death when the head circle is already out.
    EXPECT_EQ(log, (std::vector<std::string>{"booster undone", "food trail", "died, circles removed 1"}));
    ASSERT_EQ(bonuses.trails.size(), 1u);
    EXPECT_EQ(bonuses.trails[0].first, points);
    EXPECT_FLOAT_EQ(bonuses.trails[0].second, 3);
    EXPECT_EQ(car->BoostersCount(), 0u);
    EXPECT_FALSE(car->isSpawned);
    Engine::GameObject* boom = Engine::GameObject::Find("Boom");
    ASSERT_NE(boom, nullptr);
    EXPECT_LT(Vector3::Distance(boom->transform()->position(), head + forward * 1.2f), 1e-4);
    // The handle can be asked whether the car still exists after the Step has destroyed it, which
    // a raw pointer cannot.
    Engine::Ref<Car> handle(car);
    Step();
    EXPECT_FALSE(handle.IsAlive());
    engine->Tick();
    EXPECT_EQ(engine->collidersCount(), 0u);
    EXPECT_EQ(engine->activeCollidersCount(), 0u);
    // The register outlives this test, so the name is taken out again for those that follow.
    Engine::Templates::Unregister("Boom");
}

TEST_F(CarCollisionTest, ACarsOwnBodyNeverTouchesItsHeadAndTheMagnetHandsItemsOver)
{
    struct Item : Roadix::IInteractable {
        void Interact(Roadix::ICar* car) override { takenBy.push_back(car); }
        std::vector<Roadix::ICar*> takenBy;
    } item;
    Car* car = Spawn(false, {0, 0, 0}, 30);
    // Without this, immortality could hide a contact of the car with its own body.
    MakeMortal(car);
    Watch(car, "bot");
    Face(*car, {1, 0, 0});
    Step(0.05f, 20);
    // Circle back over its own body.
    Face(*car, {-1, 0, 0});
    Step(0.05f, 10);
    engine->Tick();
    EXPECT_TRUE(deaths.empty());
    EXPECT_TRUE(car->isSpawned);

    const Vector3 at = car->MagnetCollider()->Center();
    // A tiny circle at the magnet's centre, so the overlap does not depend on the magnet's exact
    // size.
    auto circle = engine->CreateCircleCollider(&item, at, 0.1f, nullptr, true, Roadix::CollisionLayers::kBonus, -1);
    engine->Tick();
    // The item does not remove itself when taken, so it may be handed over more than once; the
    // test asks for at least one and checks who came first.
    ASSERT_FALSE(item.takenBy.empty());
    EXPECT_EQ(item.takenBy[0], car);
}

} // namespace
