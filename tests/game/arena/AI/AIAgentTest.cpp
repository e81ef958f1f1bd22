/*
 * Pins down how a computer driver chooses between avoiding an obstacle, charging an enemy,
 * fetching an item and wandering. Most tests fill the driver's sensed lists themselves, directly
 * or through OnSenseCollision, then call Think to decide and Act to steer; others let the
 * collision engine's tick report circles and the manager's tick do the rest, which also empties
 * the lists. Random choices come from a shared generator, so the tests seed it just before Think
 * and predict the draws with a private generator given the same seed. The last tests build cars
 * through a container and follow the driver's registration with its manager until the car is gone.
 */
#include "game/arena/Car/CarFixture.h"

#include "game/arena/AI/AIAgent.h"
#include "game/arena/AI/AIManager.h"
#include "game/arena/Collision/CollisionLayers.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using Roadix::AIAgent;
using Roadix::Car;
using State = AIAgent::AIAgentState;
using Engine::Vector3;

class AIAgentTest : public Tests::CarFixture {
protected:
    // A computer-driven car heading along +z with its driver started.
    AIAgent* Driver(Vector3 at = {}, float length = 3)
    {
        Car* car = Spawn(false, at, length, "Bot");
        Face(*car, {0, 0, 1});
        auto* agent = car->Head()->gameObject()->AddComponent<AIAgent>();
        // Construct hands over the manager, engine and settings, and has to come before the step
        // in which the driver starts.
        agent->Construct(manager, *engine, *settings);
        Step(); // the driver starts before its first frame
        // The step may already have turned the head, so the heading is set again; the angles in
        // the tests are measured from +z.
        Face(*car, {0, 0, 1});
        return agent;
    }
    // A point at distance d whose angle from the heading (+z) is degrees, positive to the left.
    static Vector3 Around(const AIAgent& agent, float degrees, float d = 5)
    {
        // A positive AngleAxis about up turns +z towards +x, which is the right, so the sign is
        // flipped. With degrees at 90 the rotation is -90 and the direction becomes -x, the left.
        const Vector3 dir = Engine::Quaternion::AngleAxis(-degrees, Vector3::up) * Vector3::forward;
        return agent.transform()->position() + dir * d;
    }
    static AIAgent::SensedCar At(Vector3 p, Car* car = nullptr)
    {
        // The addresses of these ints stand in for colliders: they are only compared as identities
        // and must not be dereferenced. They come round again after 64 calls, so one list should
        // not hold more than 64 of them.
        static int ids[64];
        static int next = 0;
        return AIAgent::SensedCar{{reinterpret_cast<const Roadix::ICollisionEngineCollider*>(&ids[next++ % 64]), p},
                                  Engine::Ref<Car>(car)};
    }

    // As a member of the derived fixture, it is destroyed before the members of the base fixture.
    Roadix::AIManager manager;
};

TEST_F(AIAgentTest, AnglesArePositiveToTheLeftOfTheHeading)
{
    AIAgent* agent = Driver();
    const Vector3 p = agent->transform()->position();
    EXPECT_NEAR(agent->GetAngleBetweenAgentAndPoint(p + Vector3(-5, 0, 0)), 90, 1e-3);  // left
    EXPECT_NEAR(agent->GetAngleBetweenAgentAndPoint(p + Vector3(5, 0, 0)), -90, 1e-3);  // right
    EXPECT_NEAR(agent->GetAngleBetweenAgentAndPoint(p + Vector3(0, 0, 5)), 0, 1e-3);    // ahead
    EXPECT_NEAR(agent->GetAngleBetweenAgentAndPoint(Around(*agent, 30)), 30, 1e-3);
}

TEST_F(AIAgentTest, ObstaclesInsideTheConeTurnTheDriverAway)
{
    struct Case {
        std::vector<float> obstacles; // angles, in the order sensed
        std::optional<int> direction;  // none: no obstacle counts, the driver wanders
    };
    // The cone is open at both ends: 44.9 counts, 45 and -45 do not. An obstacle dead ahead is
    // treated like one on the left and gives 1, while -0.5 already gives -1. In {60, -20} the
    // first lies outside and is passed over, so -20 decides.
    const Case cases[] = {
        {{0}, 1},         {{30}, 1},       {{44.9f}, 1},  {{-0.5f}, -1}, {{-30}, -1},
        {{45}, {}},       {{-45}, {}},     {{90}, {}},    {{180}, {}},   {{-120}, {}},
        {{60, -20}, -1},  {{10, -20}, 1}, // the first one inside the cone decides
    };
    for (const Case& c : cases) {
        // Each case gets a new driver, so no running turn or sensed obstacle from the case before
        // can affect the decision.
        AIAgent* agent = Driver();
        for (float a : c.obstacles) agent->foundObstacle.push_back(At(Around(*agent, a)));
        agent->Think();
        if (c.direction) {
            EXPECT_EQ(agent->AgentState, State::OvercomingObstacle) << c.obstacles[0];
            EXPECT_EQ(agent->overcomingDirection, *c.direction) << c.obstacles[0];
            // Avoiding leaves the flag clear, while wandering starts a timed turn that holds it
            // until the time is up.
            EXPECT_FALSE(agent->actionStillInProgress);
        } else {
            EXPECT_EQ(agent->AgentState, State::Idle) << c.obstacles[0];
            EXPECT_TRUE(agent->actionStillInProgress) << c.obstacles[0];
        }
        // +1 turns clockwise seen from above, to the right of +z.
        const float before = agent->SelfCar()->Head()->forward().x;
        agent->Act();
        if (c.direction) {
            // Turning right from +z makes the heading's x grow, turning left makes it shrink, so
            // the comparison with the old x gives the sign of the turn.
            EXPECT_EQ(agent->SelfCar()->Head()->forward().x > before, *c.direction > 0);
        }
        agent->SelfCar()->Dispose();
    }
}

TEST_F(AIAgentTest, DecisionsFollowObstacleEnemyItemWanderingInThatOrder)
{
    struct Case {
        const char* name;
        bool obstacle, enemy, longEnemy, enemyNear, item;
        State state;
    };
    // Several candidates are sensed at once in the later rows, so the row's state shows which one
    // wins. The short enemy is near and its coin is favourable, yet the item is taken, so length
    // alone rules it out.
    const Case cases[] = {
        {"nothing", false, false, false, false, false, State::Idle},
        {"item", false, false, false, false, true, State::Feeding},
        {"near long enemy beats item", false, true, true, true, true, State::Attack},
        {"short enemy is never charged", false, true, false, true, true, State::Feeding},
        {"far enemy", false, true, true, false, false, State::Idle},
        {"obstacle beats everything", true, true, true, true, true, State::OvercomingObstacle},
    };
    for (const Case& c : cases) {
        AIAgent* agent = Driver();
        const Vector3 at = agent->transform()->position();
        Car* enemy = nullptr;
        if (c.enemy) {
            // Heading back toward the driver so its lead point (9 ahead) is 1 or 13 away.
            enemy = Spawn(false, at + Vector3(0, 0, c.enemyNear ? 10 : 22), c.longEnemy ? 3 : 2, "Enemy");
            // The maximum length is set to match the spawned one, so both values agree on whether
            // the enemy is long (3) or short (2).
            enemy->maxCarLength = c.longEnemy ? 3 : 2;
            Face(*enemy, {0, 0, -1});
            enemy->frontDir = Vector3(0, 0, -1);
            agent->foundEnemy.push_back(At(enemy->HeadCollider()->Center(), enemy));
        }
        // The item lies behind and to the left, at 135 degrees, so being outside the obstacle cone
        // does not keep it from being fetched.
        if (c.item) agent->foundBonus.push_back(At(at + Vector3(-8, 0, -8)));
        if (c.obstacle) agent->foundObstacle.push_back(At(Around(*agent, 5)));
        // The coin for an enemy that qualifies: forced to "charge" by choosing a seed whose
        // first flip is 0.
        for (uint32_t seed = 1;; ++seed) {
            // A separate generator tries the seed, so the shared one is not advanced by the
            // search. Range(0, 2) excludes its upper end and gives 0 or 1. Nothing may draw from
            // the shared generator between the seeding and Think, or the flip would no longer be
            // the predicted one.
            Engine::Random probe;
            probe.SetSeed(seed);
            if (probe.Range(0, 2) == 0) {
                Engine::Random::Shared().SetSeed(seed);
                break;
            }
        }
        agent->Think();
        EXPECT_EQ(agent->AgentState, c.state) << c.name;
        agent->Act();
        // Only a charge forces acceleration; the other three states leave it off.
        EXPECT_EQ(agent->SelfCar()->ForceAcceleration, c.state == State::Attack) << c.name;
        if (c.state == State::Attack) {
            const Vector3 lead = enemy->HeadCollider()->Center() + Vector3(0, 0, -9);
            EXPECT_NEAR(Vector3::Distance(agent->enemyAttackTarget, lead), 0, 1e-4) << c.name;
        }
        if (c.state == State::Feeding) {
            EXPECT_EQ(agent->BonusTarget().center, at + Vector3(-8, 0, -8)) << c.name;
        }
        agent->SelfCar()->Dispose();
        if (enemy) enemy->Dispose();
        // The step lets the disposed cars go before the next case spawns its own at the same
        // place.
        Step();
    }
}

TEST_F(AIAgentTest, EachEnemyIsTakenOrSkippedByItsOwnCoinFlip)
{
    AIAgent* agent = Driver();
    const Vector3 at = agent->transform()->position();
    // The two enemies differ only in x, -1 against 1, so the x of the attack target is enough to
    // tell whose lead point was chosen.
    Car* a = Spawn(false, at + Vector3(-1, 0, 10), 3, "A");
    Car* b = Spawn(false, at + Vector3(1, 0, 10), 3, "B");
    for (Car* e : {a, b}) {
        Face(*e, {0, 0, -1});
        e->frontDir = Vector3(0, 0, -1);
    }
    for (uint32_t seed = 1; seed < 40; ++seed) {
        Engine::Random probe;
        probe.SetSeed(seed);
        const int first = probe.Range(0, 2);
        // The second coin is drawn only when the first enemy was skipped, just as the driver does
        // it; -1 marks a flip that did not happen.
        const int second = first == 1 ? probe.Range(0, 2) : -1;
        Engine::Random::Shared().SetSeed(seed);
        // Both lists of candidates start over with A before B, because the order in the list is
        // the order of the flips.
        agent->foundEnemy = {At(a->HeadCollider()->Center(), a), At(b->HeadCollider()->Center(), b)};
        agent->Think();
        if (first == 0) {
            EXPECT_EQ(agent->AgentState, State::Attack);
            EXPECT_NEAR(agent->enemyAttackTarget.x, a->HeadCollider()->Center().x, 1e-4);
        } else if (second == 0) {
            EXPECT_EQ(agent->AgentState, State::Attack);
            EXPECT_NEAR(agent->enemyAttackTarget.x, b->HeadCollider()->Center().x, 1e-4);
        } else {
            EXPECT_EQ(agent->AgentState, State::Idle); // both flips failed: wandering
        }
        // A failed pair of flips starts an idle turn, which could run on into the next seed's
        // Think unless it is ended here.
        agent->StopAction();
    }
}

TEST_F(AIAgentTest, IdleTurnsAlternateAndLastTheirRandomDuration)
{
    AIAgent* agent = Driver();
    const auto& ai = *settings->aiSettings;
    int expectedDir = -1; // starts at 1 and flips at every new turn
    for (int turn = 0; turn < 6; ++turn) {
        agent->Think();
        ASSERT_EQ(agent->AgentState, State::Idle);
        EXPECT_EQ(agent->idleRotateDir, expectedDir) << turn;
        EXPECT_GE(agent->idleRotateSpeedMult, ai.idleRotateMinSpeed);
        EXPECT_LE(agent->idleRotateSpeedMult, ai.idleRotateMaxSpeed);
        EXPECT_GE(agent->actionDuration, ai.idleRotateMinDuration);
        EXPECT_LE(agent->actionDuration, ai.idleRotateMaxDuration);
        const float duration = agent->actionDuration;
        // A running turn goes on unchanged until its time is up, and ends in the first frame
        // that reaches it.
        float elapsed = 0;
        for (int frames = 0; agent->actionStillInProgress; ++frames) {
            // Stops the loop after 100 frames of 0.05, five seconds, should the turn not end.
            ASSERT_LT(frames, 100);
            Step(0.05f);
            const float mult = agent->idleRotateSpeedMult;
            // Think is called in the middle of the turn on purpose: it must not draw a new speed
            // or flip the direction.
            agent->Think();
            EXPECT_EQ(agent->idleRotateSpeedMult, mult);
            EXPECT_EQ(agent->idleRotateDir, expectedDir);
            agent->Act();
            // Read after Act, so the last value belongs to the frame that ended the turn. A
            // duration of 0.52 is not reached by ten frames (0.50) but by the eleventh (0.55),
            // which is less than one frame over.
            elapsed = Engine::Time::time() - agent->actionStartTime;
        }
        EXPECT_GE(elapsed, duration);
        EXPECT_LT(elapsed, duration + 0.05f);
        expectedDir = -expectedDir;
    }
}

TEST_F(AIAgentTest, TheSensingCircleSeesOtherCarsButNotItsOwn)
{
    // With a length of 9 the car's own body trails within the radius of 12, so its circles would
    // be listed if they were not left out.
    AIAgent* agent = Driver({0, 0, 0}, 9);
    Car* self = agent->SelfCar();
    Car* other = Spawn(false, {6, 0, 0}, 3, "Other");
    ASSERT_NE(agent->SenseCollider(), nullptr);
    EXPECT_EQ(agent->SenseCollider()->Radius(), 12);
    EXPECT_EQ(agent->SenseCollider()->Layer(), Roadix::CollisionLayers::kSensor);
    EXPECT_EQ(agent->SenseCollider()->LayerMask(), -1);
    engine->Tick();
    auto owns = [](Car* car, const AIAgent::Sensed& s) {
        const auto& body = car->BodyColliders();
        return std::any_of(body.begin(), body.end(), [&](const auto& c) { return c.get() == s.collider; });
    };
    // Without this the loop below would pass on an empty list and prove nothing.
    EXPECT_FALSE(agent->foundObstacle.empty());
    for (const auto& s : agent->foundObstacle) {
        EXPECT_FALSE(owns(self, s));
        EXPECT_TRUE(owns(other, s));
    }
    // The other car's body gives several obstacles, but the car itself appears once as an enemy.
    ASSERT_EQ(agent->foundEnemy.size(), 1u);
    EXPECT_EQ(agent->foundEnemy[0].car.Get(), other);
    // The manager's tick decides, steers, moves the circle and forgets what was sensed.
    manager.Tick();
    EXPECT_TRUE(agent->foundObstacle.empty());
    EXPECT_TRUE(agent->foundEnemy.empty());
    // A wider car widens its sensing circle.
    self->scale = 2;
    self->RecalcCollidersScale();
    // The radius is 1.5 times the scale plus a constant 10.5: 12 at scale 1, 13.5 at scale 2.
    EXPECT_FLOAT_EQ(agent->SenseCollider()->Radius(), 2 * 1.5f + 12 - 1.5f);
    // Destroyed with its car: unregistered.
    EXPECT_EQ(manager.Agents().size(), 1u);
    self->Die(nullptr);
    Step();
    EXPECT_TRUE(manager.Agents().empty());
}

TEST_F(AIAgentTest, EachSensedCircleIsListedOnceInTheOrderItWasFirstReported)
{
    AIAgent* agent = Driver();
    using Roadix::CollisionLayers;
    // Holding the circles here keeps their addresses valid and distinct, which the pointer
    // comparisons below rely on.
    std::vector<std::shared_ptr<Roadix::CollisionEngineCircleCollider>> items;
    for (int i = 0; i < 100; ++i)
        items.push_back(engine->CreateCircleCollider(nullptr, {static_cast<float>(i), 0, 40}, 1, nullptr, true,
                                                     CollisionLayers::kBonus, CollisionLayers::kEverything));
    auto wall = engine->CreateCircleCollider(nullptr, {0, 0, -40}, 1, nullptr, true, CollisionLayers::kSolid,
                                             CollisionLayers::kEverything);
    // Each item once per cell it shares with the sensing circle (in a row), the wall between
    // them, then all of them again from the last.
    for (auto& item : items) {
        agent->OnSenseCollision(*item);
        agent->OnSenseCollision(*item);
        agent->OnSenseCollision(*wall);
    }
    // The reversed pass would turn the list round if a repeated report moved its entry; the order
    // of first reports must survive.
    for (auto it = items.rbegin(); it != items.rend(); ++it) agent->OnSenseCollision(**it);
    ASSERT_EQ(agent->foundBonus.size(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(agent->foundBonus[i].collider, items[i].get()) << i;
        EXPECT_EQ(agent->foundBonus[i].center, items[i]->Center()) << i;
    }
    ASSERT_EQ(agent->foundObstacle.size(), 1u);
    EXPECT_TRUE(agent->foundEnemy.empty());

    // A list changed from outside still lists each circle once.
    agent->foundBonus.erase(agent->foundBonus.begin());
    agent->OnSenseCollision(*items[0]);
    agent->OnSenseCollision(*items[1]);
    ASSERT_EQ(agent->foundBonus.size(), items.size());
    EXPECT_EQ(agent->foundBonus.back().collider, items[0].get());

    // The driver's tick forgets what was sensed: the next report lists it again.
    manager.Tick();
    EXPECT_TRUE(agent->foundBonus.empty());
    agent->OnSenseCollision(*items[5]);
    agent->OnSenseCollision(*items[5]);
    ASSERT_EQ(agent->foundBonus.size(), 1u);
    EXPECT_EQ(agent->foundBonus[0].collider, items[5].get());
    for (auto& item : items) engine->RemoveCollider(item);
    engine->RemoveCollider(wall);
}

TEST_F(AIAgentTest, ACircleIsToldBySightUntilTheTickWhateverItsLayerTurnsInto)
{
    AIAgent* agent = Driver();
    using Roadix::CollisionLayers;
    // The layer is first at the first report and later at the second; items and obstacles count
    // only the changing circle, not the plain item reported beside it.
    struct Case {
        const char* name;
        int first, later;
        std::size_t items, obstacles; // listed after the second report
    };
    const Case cases[] = {
        {"an item turned solid stays an item", CollisionLayers::kBonus, CollisionLayers::kSolid, 1, 0},
        {"a magnet turned item stays unlisted", CollisionLayers::kSensor, CollisionLayers::kBonus, 0, 0},
        {"a wall turned sensor stays an obstacle", CollisionLayers::kSolid, CollisionLayers::kSensor, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto circle = engine->CreateCircleCollider(nullptr, {0, 0, 40}, 1, nullptr, true, c.first,
                                                   CollisionLayers::kEverything);
        auto item = engine->CreateCircleCollider(nullptr, {5, 0, 40}, 1, nullptr, true, CollisionLayers::kBonus,
                                                 CollisionLayers::kEverything);
        // The circle, other circles in between, then the circle again, changed.
        agent->OnSenseCollision(*circle);
        agent->OnSenseCollision(*item);
        circle->SetLayer(c.later);
        agent->OnSenseCollision(*circle);
        agent->OnSenseCollision(*item);
        // The one added is the plain item, which is listed in every case. For the magnet that
        // makes 0 + 1, although the circle is on the item layer by now.
        EXPECT_EQ(agent->foundBonus.size(), c.items + 1);
        EXPECT_EQ(agent->foundObstacle.size(), c.obstacles);
        EXPECT_EQ(agent->foundBonus.back().collider, item.get());
        // After the tick the circle is seen as it is now.
        manager.Tick();
        agent->OnSenseCollision(*circle);
        // Only the circle is reported after the tick, so nothing is added here. The item turned
        // solid now gives no item and one obstacle.
        EXPECT_EQ(agent->foundBonus.size(), c.later == CollisionLayers::kBonus ? 1u : 0u);
        EXPECT_EQ(agent->foundObstacle.size(), c.later == CollisionLayers::kSolid ? 1u : 0u);
        // This tick empties the lists before the circles are removed, so the driver keeps no
        // pointer to a circle that is freed at the end of the case.
        manager.Tick();
        engine->RemoveCollider(circle);
        engine->RemoveCollider(item);
    }
}

TEST_F(AIAgentTest, ComputerDrivenCarsMadeThroughTheContainerGetADriver)
{
    Di::Container container;
    container.Bind<Roadix::AIManager>().AsSingle();
    container.Bind<Roadix::CollisionEngine>().FromInstance(*engine);
    container.Bind<Roadix::Settings>().FromInstance(*settings);
    container.ResolveRoots();
    // The container goes in through Construct, and InitCar's last argument tells a player's car
    // from a computer-driven one, the only difference that decides whether a driver is added.
    auto make = [&](bool isMe, Vector3 at) {
        auto* car = Engine::GameObject::Create("Car")->AddComponent<Car>();
        car->Construct(&container, *settings, &steering, &bonuses, &stats, *engine, nullptr, nullptr, &camera);
        car->InitCar(Roadix::CarSkinInfo::DefaultSkin(), Engine::Color::red, 0, at, 3, "Car", isMe);
        return car;
    };
    Car* bot = make(false, {0, 0, 0});
    // The player stands about 70 away, far beyond the sensing radius of 12, so the bot has nothing
    // to react to.
    Car* player = make(true, {50, 0, 50});
    Step();
    ASSERT_NE(bot->aiAgent.Get(), nullptr);
    EXPECT_EQ(bot->aiAgent->SelfCar(), bot);
    EXPECT_EQ(player->aiAgent.Get(), nullptr);
    auto& drivers = container.Resolve<Roadix::AIManager>();
    ASSERT_EQ(drivers.Agents().size(), 1u);
    drivers.Tick(); // nothing sensed: an idle turn starts
    EXPECT_TRUE(bot->aiAgent->actionStillInProgress);
    bot->Dispose();
    player->Dispose();
    Step();
    EXPECT_TRUE(drivers.Agents().empty());
}

TEST_F(AIAgentTest, ADriverDestroyedAfterItsManagerLeavesItAlone)
{
    // Declared outside the block because the car has to outlive the container.
    Car* bot = nullptr;
    {
        Di::Container container;
        container.Bind<Roadix::AIManager>().AsSingle();
        container.Bind<Roadix::CollisionEngine>().FromInstance(*engine);
        container.Bind<Roadix::Settings>().FromInstance(*settings);
        container.ResolveRoots();
        bot = Engine::GameObject::Create("Car")->AddComponent<Car>();
        bot->Construct(&container, *settings, &steering, &bonuses, &stats, *engine, nullptr, nullptr, &camera);
        bot->InitCar(Roadix::CarSkinInfo::DefaultSkin(), Engine::Color::red, 0, {0, 0, 0}, 3, "Car", false);
        Step();
        // Makes sure the driver did register; otherwise its later destruction would have no
        // manager to deal with and the test would prove nothing.
        ASSERT_EQ(container.Resolve<Roadix::AIManager>().Agents().size(), 1u);
    } // the scene's container (and its driver manager) goes first, as at scene close
    bot->Dispose();
    Step(); // the driver's destroy must not reach the freed manager
    EXPECT_EQ(logs.Count(Engine::LogType::Exception), 0);
}

} // namespace
