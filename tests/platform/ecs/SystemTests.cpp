/*
 * Checks how system classes are ordered by their declared update rules, and how a world creates,
 * reuses and destroys its systems. The fixture describes a small class hierarchy in a registry and
 * builds a world on it. Ordering tests look classes up by name, sort the descriptions and compare
 * names. Lifetime tests ask the world for systems and read the log that the controllers write
 * through the global journal pointer.
 */
#include "platform/ecs/SystemRegistry.h"
#include "platform/ecs/UpdateOrder.h"
#include "platform/ecs/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace EcsTest {
namespace {

using Ecs::EcsError;
using Ecs::UpdateAfter;
using Ecs::UpdateBefore;

// Global because the systems are created by the world, which leaves the tests no place to hand
// them a log. The fixture points it at its own log and resets it to null; while it is null the
// hooks record nothing.
std::vector<std::string>* journal = nullptr;

// Common base of the test systems. Its hooks write one journal line each, so the log shows which
// systems were created or destroyed, and in what order.
class Controller : public Ecs::SystemBase {
protected:
    void OnCreate() override
    {
        // Uses type() and world() inside the hook, so both must already be set when OnCreate runs.
        if (journal) journal->push_back("create " + type().name + " in a world of " + std::to_string(world().EntityCount()));
    }
    void OnDestroy() override
    {
        if (journal) journal->push_back("destroy " + type().name);
    }
};

// The game's controllers, with the update-order declarations on their abstract bases.
class PlayerController : public Controller {};
class PlayerMoneyController : public Controller {};
class PlayerLevelController : public Controller {};
class GameTimeController : public Controller {};
class CarMoney : public PlayerMoneyController {};
class CarLevel : public PlayerLevelController {};
class CarGameTimeController : public GameTimeController {};
class CarGameController : public Controller {};
class CarStatsController : public Controller {};
class ChestController : public Controller {};
class QuestChestController : public Controller {};
class SkinsController : public Controller {};
class CarsRateApp : public Controller {};
class DurableProcessSystem : public Controller {};
class IdsController : public Controller {};

// For the rules the game does not use.
class First : public Controller {};
class BeforeAll : public Controller {};
class CycleA : public Controller {};
class CycleB : public Controller {};
class CycleC : public Controller {};
// Its creation fails inside OnCreate, after the object itself has been constructed.
class Failing : public Controller {
protected:
    void OnCreate() override { throw std::runtime_error("no"); }
};
// Has no SystemBase among its bases, so it can be described in the registry but not created as a
// system.
class NotASystem {};

// Registers a class directly under Controller with no order rule of its own. The template keyword
// is needed because the type returned by r.Class<T> depends on T.
template <class T> void Concrete(Reflect::Registry& r, const char* name)
{
    r.Class<T>(std::string("EcsTest.") + name).template Base<Controller>();
}

// Gives each test a fresh registry, world and log, so systems made in one test are not seen by the
// next.
class SystemsTest : public ::testing::Test {
protected:
    SystemsTest()
    {
        journal = &log;
        Reflect::Registry& r = registry;
        r.Class<Controller>("EcsTest.Controller").Base<Ecs::SystemBase>().Abstract();
        // The rule sits on the abstract base, and CarMoney below declares none itself. The
        // ordering tests rely on it being inherited.
        r.Class<PlayerMoneyController>("EcsTest.PlayerMoneyController")
            .Base<Controller>()
            .Abstract()
            .Attribute(UpdateAfter<PlayerController>());
        r.Class<PlayerLevelController>("EcsTest.PlayerLevelController")
            .Base<Controller>()
            .Abstract()
            .Attribute(UpdateAfter<PlayerController>());
        // Names the abstract money class, not CarMoney, so the rule has to match through the
        // target's base classes too.
        r.Class<GameTimeController>("EcsTest.GameTimeController")
            .Base<Controller>()
            .Abstract()
            .Attribute(UpdateAfter<PlayerMoneyController>());
        Concrete<CarGameController>(r, "CarGameController");
        r.Class<CarGameTimeController>("EcsTest.CarGameTimeController").Base<GameTimeController>();
        r.Class<CarLevel>("EcsTest.CarLevel").Base<PlayerLevelController>();
        r.Class<CarMoney>("EcsTest.CarMoney").Base<PlayerMoneyController>();
        Concrete<CarStatsController>(r, "CarStatsController");
        Concrete<ChestController>(r, "ChestController");
        Concrete<QuestChestController>(r, "QuestChestController");
        Concrete<SkinsController>(r, "SkinsController");
        Concrete<CarsRateApp>(r, "CarsRateApp");
        Concrete<DurableProcessSystem>(r, "DurableProcessSystem");
        Concrete<IdsController>(r, "IdsController");
        Concrete<PlayerController>(r, "PlayerController");
        // The target is the base of First itself, so this rule also covers its own class; sorting
        // must not treat that as a cycle.
        r.Class<First>("EcsTest.First").Base<Controller>().Attribute(UpdateBefore<Controller>());
        r.Class<BeforeAll>("EcsTest.BeforeAll").Base<Controller>().Attribute(UpdateBefore<PlayerController>());
        // A runs after B, B after C and C after A, which no order can satisfy. Registering them is
        // harmless; the error comes when they are sorted together.
        r.Class<CycleA>("EcsTest.CycleA").Base<Controller>().Attribute(UpdateAfter<CycleB>());
        r.Class<CycleB>("EcsTest.CycleB").Base<Controller>().Attribute(UpdateAfter<CycleC>());
        r.Class<CycleC>("EcsTest.CycleC").Base<Controller>().Attribute(UpdateAfter<CycleA>());
        Concrete<Failing>(r, "Failing");
        r.Class<NotASystem>("EcsTest.NotASystem");
        // Built last, once the classes have been described in the registry it is given.
        world = std::make_unique<Ecs::World>(registry);
    }
    // Runs before the members are destroyed, so systems that die with the world here no longer
    // write to the log.
    ~SystemsTest() override { journal = nullptr; }

    // Looks descriptions up by short name and keeps the order given, which serves as the input
    // order of a sort.
    std::vector<const Reflect::TypeDescription*> Types(std::initializer_list<const char*> names) const
    {
        std::vector<const Reflect::TypeDescription*> out;
        for (const char* n : names) out.push_back(registry.FindByFullName(std::string("EcsTest.") + n));
        return out;
    }
    static std::vector<std::string> Names(const std::vector<const Reflect::TypeDescription*>& types)
    {
        std::vector<std::string> out;
        for (const auto* t : types) out.push_back(t->name);
        return out;
    }

    // Members are destroyed in reverse order: the world goes first, while the registry it was
    // built on and the log still exist.
    std::vector<std::string> log;
    Reflect::Registry registry;
    std::unique_ptr<Ecs::World> world;
};

// Money and level follow the player through their bases' declarations; the game-time
// controller follows money because the money controller is a PlayerMoneyController.
TEST_F(SystemsTest, OrderFollowsInheritedDeclarations)
{
    // CarGameTimeController, CarLevel and CarMoney are listed ahead of PlayerController, so they
    // have to move behind it. No rule relates CarLevel to CarMoney; the expected list still fixes
    // their places, with money and game time ahead of level.
    auto types = Types({"CarGameController", "CarGameTimeController", "CarLevel", "CarMoney", "CarStatsController",
                        "ChestController", "QuestChestController", "SkinsController", "CarsRateApp",
                        "DurableProcessSystem", "IdsController", "PlayerController"});
    Ecs::SortByUpdateOrder(types);
    EXPECT_EQ(Names(types), (std::vector<std::string>{"CarGameController", "CarStatsController", "ChestController",
                                                      "QuestChestController", "SkinsController", "CarsRateApp",
                                                      "DurableProcessSystem", "IdsController", "PlayerController",
                                                      "CarMoney", "CarGameTimeController", "CarLevel"}));
}

TEST_F(SystemsTest, UpdateBeforeMovesOthersBehind)
{
    auto types = Types({"CarMoney", "PlayerController", "BeforeAll", "CarStatsController", "First"});
    Ecs::SortByUpdateOrder(types);
    // First runs before every Controller (itself one too), BeforeAll before the player and so
    // before money; the stats controller is bound by First only.
    EXPECT_EQ(Names(types), (std::vector<std::string>{"First", "CarStatsController", "BeforeAll", "PlayerController",
                                                      "CarMoney"}));
    // The indices refer to the sorted list: 0 First, 1 stats, 2 BeforeAll, 3 player. The result is
    // 1 when the first argument runs after the second, -1 when it runs before, and 0 when no rule
    // binds the two, as with stats and BeforeAll.
    EXPECT_EQ(Ecs::CompareUpdateOrder(*types[3], *types[2]), 1);
    EXPECT_EQ(Ecs::CompareUpdateOrder(*types[2], *types[3]), -1);
    EXPECT_EQ(Ecs::CompareUpdateOrder(*types[1], *types[2]), 0);
    EXPECT_EQ(Ecs::CompareUpdateOrder(*types[1], *types[0]), 1);
}

TEST_F(SystemsTest, ACycleIsAnErrorNamingItsClasses)
{
    auto types = Types({"CarStatsController", "CycleA", "CycleB", "CycleC"});
    // A copy of the input order, to show at the end that a failed sort leaves the list as it was.
    const auto before = types;
    try {
        Ecs::SortByUpdateOrder(types);
        FAIL() << "no error";
    } catch (const Ecs::UpdateOrderCycleError& e) {
        const std::string text = e.what();
        for (const char* name : {"EcsTest.CycleA runs after EcsTest.CycleB", "EcsTest.CycleB runs after EcsTest.CycleC",
                                 "EcsTest.CycleC runs after EcsTest.CycleA"})
            EXPECT_NE(text.find(name), std::string::npos) << text;
        // A class outside the cycle must not be blamed in the message.
        EXPECT_EQ(text.find("CarStatsController"), std::string::npos) << text;
    }
    EXPECT_EQ(types, before);
}

TEST_F(SystemsTest, GetOrCreateReusesTheWorldsSystem)
{
    const auto& money = registry.Get<CarMoney>();
    // Asks once by description and once by C++ type; both must lead to the same object.
    Ecs::SystemBase& first = world->Systems().GetOrCreateSystem(money);
    CarMoney& typed = world->Systems().GetOrCreateSystem<CarMoney>();
    EXPECT_EQ(&first, &typed);
    EXPECT_EQ(&first.world(), world.get());
    EXPECT_EQ(&first.type(), &money);
    // GetExistingSystem only looks: it returns null for a class without a system and creates
    // nothing.
    EXPECT_EQ(world->Systems().GetExistingSystem<PlayerController>(), nullptr);
    world->Systems().GetOrCreateSystem<PlayerController>();
    // Two, not three: the second request for CarMoney added no system.
    EXPECT_EQ(world->Systems().Systems().size(), 2u);

    // Another world has systems of its own.
    Ecs::World other(registry);
    EXPECT_NE(&other.Systems().GetOrCreateSystem<CarMoney>(), &typed);
    // Both worlds write to the same journal. The second CarMoney line comes from the other world,
    // and the repeated request in the first world left no line.
    EXPECT_EQ(log, (std::vector<std::string>{"create CarMoney in a world of 0", "create PlayerController in a world of 0",
                                             "create CarMoney in a world of 0"}));
}

TEST_F(SystemsTest, SystemsAreDestroyedWithTheirWorldInReverseOrder)
{
    world->Systems().GetOrCreateSystem<PlayerController>();
    world->Systems().GetOrCreateSystem<CarLevel>();
    // Drops the creation lines, so the log holds just what the world's destruction writes.
    log.clear();
    world.reset();
    EXPECT_EQ(log, (std::vector<std::string>{"destroy CarLevel", "destroy PlayerController"}));
}

TEST_F(SystemsTest, ClassesThatCannotBeSystemsAreRejected)
{
    auto& systems = world->Systems();
    EXPECT_THROW(systems.GetOrCreateSystem<PlayerMoneyController>(), EcsError); // abstract
    EXPECT_THROW(systems.GetOrCreateSystem(registry.Get<NotASystem>()), EcsError);
    // The exception from OnCreate arrives with its own type, not turned into an EcsError. The
    // half-made system must not stay registered, as the next two checks show.
    EXPECT_THROW(systems.GetOrCreateSystem<Failing>(), std::runtime_error);
    EXPECT_EQ(systems.GetExistingSystem<Failing>(), nullptr);
    EXPECT_TRUE(systems.Systems().empty());
}

} // namespace
} // namespace EcsTest
