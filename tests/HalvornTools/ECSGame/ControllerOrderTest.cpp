/*
 * Checks how a root creates its controllers, sorts them and makes them available by class. Classes
 * are described in the registry first, then a root is made, which builds the controllers from
 * those descriptions. Declared order, including that inherited from a base class, decides the
 * sequence, and registration order settles the rest. Controllers are then looked up by their own
 * class or a base, or put into members of the root, and a cycle in the declarations is reported in
 * the log.
 */
#include "HalvornTools/ECSGame/AbstractDurableProcessSystem.h"
#include "HalvornTools/ECSGame/GameTimeController.h"
#include "HalvornTools/ECSGame/IdsController.h"
#include "HalvornTools/ECSGame/Player/Level/PlayerLevelController.h"
#include "HalvornTools/ECSGame/Player/Money/PlayerMoneyController.h"
#include "HalvornTools/ECSGame/Player/PlayerController.h"
#include "HalvornTools/ECSGame/RootFixture.h"
#include "platform/ecs/EcsError.h"
#include "platform/ecs/UpdateOrder.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::ECSGame::Controller;
using Tests::FixtureRoot;

// The game's controllers over the framework's: the abstract bases carry the order
// declarations; the game's classes are described before the framework's concrete ones.
using HalvornTools::ECSGame::DurableProcessSystem;
using HalvornTools::ECSGame::GameTimeController;
using HalvornTools::ECSGame::IdsController;
using HalvornTools::ECSGame::OfflineType;
using HalvornTools::ECSGame::Player::PlayerController;
using HalvornTools::ECSGame::Player::Level::PlayerLevelController;
using HalvornTools::ECSGame::Player::Money::PlayerMoneyController;
// Like the other empty classes directly under Controller, it declares no order, so its place comes
// from registration.
struct CarGameController : Controller {};
struct CarGameTimeController : GameTimeController {
    void ApplyOfflineTime(float, OfflineType) override {}
};
struct CarLevel : PlayerLevelController {
    double GetExpForNextLevel(int) override { return 100; }
};
struct CarMoney : PlayerMoneyController {};
struct CarStatsController : Controller {};
struct ChestController : Controller {};
struct QuestChestController : Controller {};
struct SkinsController : Controller {};
struct CarsRateApp : Controller {};

// Members the root's injection sees: exact classes receive, a base class does not.
class GameRootWithFields : public HalvornTools::ECSGame::GameRootOf<GameRootWithFields> {
public:
    // The root reads its classes from the registry that the fixture set up, the same one
    // FixtureRoot uses.
    const Reflect::Registry& types() const override { return *FixtureRoot::registry; }
    CarMoney* playerMoney = nullptr;
    CarLevel* playerLevel = nullptr;
    // Stays null although CarMoney derives from this type: the member's type has to match the
    // controller's class exactly.
    PlayerMoneyController* baseTyped = nullptr;
    // Being static, it outlives the root, so the test that fills it also clears it.
    static inline IdsController* ids = nullptr;
    SkinsController* skinsProperty() const { return skins_; }
    void SetSkins(SkinsController* value) { skins_ = value; }

private:
    SkinsController* skins_ = nullptr;
};

class ControllerOrderTest : public Tests::RootFixture {
protected:
    // Call it before a root is made. The framework's controllers are added last, so game classes
    // come first wherever no declaration decides.
    void RegisterGame()
    {
        Reflect::Registry& r = *types;
        r.Class<CarGameController>("DazARA.CarGameController").Base<Controller>();
        r.Class<CarGameTimeController>("DazARA.CarGameTimeController").Base<GameTimeController>();
        r.Class<CarLevel>("DazARA.CarLevel").Base<PlayerLevelController>();
        r.Class<CarMoney>("DazARA.CarMoney").Base<PlayerMoneyController>();
        r.Class<CarStatsController>("DazARA.CarStatsController").Base<Controller>();
        r.Class<ChestController>("DazARA.ChestController").Base<Controller>();
        r.Class<QuestChestController>("DazARA.QuestChestController").Base<Controller>();
        r.Class<SkinsController>("DazARA.SkinsController").Base<Controller>();
        r.Class<CarsRateApp>("DazARA.CarsRateApp").Base<Controller>();
        HalvornTools::ECSGame::RegisterECSGameControllers(r);
    }

    static std::vector<std::string> Names(const std::vector<Controller*>& list)
    {
        std::vector<std::string> out;
        for (Controller* c : list) out.push_back(c->type().name);
        return out;
    }
};

TEST_F(ControllerOrderTest, GameControllersFollowTheirInheritedDeclarations)
{
    RegisterGame();
    Tests::FixtureRoot& root = MakeRoot();
    // The first six declare no order and keep the order of registration. CarGameTimeController was
    // registered second and CarLevel third, yet both come after CarMoney because of what their
    // bases declare.
    EXPECT_EQ(Names(root.controllers()),
              (std::vector<std::string>{"CarGameController", "CarStatsController", "ChestController",
                                        "QuestChestController", "SkinsController", "CarsRateApp",
                                        "DurableProcessSystem", "IdsController", "PlayerController", "CarMoney",
                                        "CarGameTimeController", "CarLevel"}));

    // Stored under the own class and every base below Controller.
    EXPECT_EQ(&root.Get<PlayerMoneyController>(), &root.Get<CarMoney>());
    EXPECT_EQ(&root.Get<GameTimeController>(), &root.Get<CarGameTimeController>());
    // Controller is the base of them all, so it is no key of its own and the lookup throws.
    EXPECT_THROW(root.Get<Controller>(), std::out_of_range);
    EXPECT_EQ(&Controller::Get<CarLevel>(), &root.Get<PlayerLevelController>());
}

TEST_F(ControllerOrderTest, ControllersAreReusedAcrossResetsAndTheLaterOneWinsASharedBase)
{
    struct SharedBase : Controller {
    protected:
        SharedBase() = default;
    };
    struct First : SharedBase {};
    struct Second : SharedBase {};
    types->Class<SharedBase>("T.SharedBase").Base<Controller>().Abstract();
    // Second is registered before First, so the order First, Second can only come from the
    // attribute. Being later in that order, Second also takes the SharedBase entry.
    types->Class<Second>("T.Second").Base<SharedBase>().Attribute(Ecs::UpdateAfter<First>());
    types->Class<First>("T.First").Base<SharedBase>();
    FixtureRoot& root = MakeRoot();
    EXPECT_EQ(Names(root.controllers()), (std::vector<std::string>{"First", "Second"}));
    EXPECT_EQ(&root.Get<SharedBase>(), &root.Get<Second>());

    Controller* before = &root.Get<First>();
    // A reset rebuilds the world but keeps the controller objects, so pointers to them stay valid.
    root.ResetWorld();
    EXPECT_EQ(&root.Get<First>(), before);
    EXPECT_EQ(root.controllers().size(), 2u);
}

TEST_F(ControllerOrderTest, ExactClassMembersOfTheRootReceiveTheirController)
{
    RegisterGame();
    types->Class<GameRootWithFields>("Tests.GameRootWithFields")
        .Base<HalvornTools::ECSGame::GameRoot>()
        .Field("playerMoney", &GameRootWithFields::playerMoney)
        .Field("playerLevel", &GameRootWithFields::playerLevel)
        .Field("baseTyped", &GameRootWithFields::baseTyped)
        .StaticField("ids", &GameRootWithFields::ids)
        .Property("skins", &GameRootWithFields::skinsProperty, &GameRootWithFields::SetSkins);
    auto* object = Engine::GameObject::Create("typed root");
    // Members are filled during AddComponent, so the descriptions above have to be complete by
    // then.
    auto* root = object->AddComponent<GameRootWithFields>();
    EXPECT_EQ(GameRootWithFields::instance().Get(), root);
    EXPECT_EQ(root->playerMoney, &root->Get<CarMoney>());
    EXPECT_EQ(root->playerLevel, &root->Get<CarLevel>());
    EXPECT_EQ(root->baseTyped, nullptr);
    EXPECT_EQ(GameRootWithFields::ids, &root->Get<IdsController>());
    EXPECT_EQ(root->skinsProperty(), &root->Get<SkinsController>());
    GameRootWithFields::ids = nullptr;
    Engine::Object::DestroyImmediate(object);
}

TEST_F(ControllerOrderTest, CyclicDeclarationsFailStartUpNamingTheClasses)
{
    struct Egg : Controller {};
    struct Hen : Controller {};
    types->Class<Egg>("T.Egg").Base<Controller>().Attribute(Ecs::UpdateAfter<Hen>());
    types->Class<Hen>("T.Hen").Base<Controller>().Attribute(Ecs::UpdateAfter<Egg>());
    // The failure does not reach the caller as an exception; it is logged, and the text names each
    // edge of the cycle.
    MakeRoot();
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Exception, "T.Egg runs after T.Hen"), 1);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Exception, "T.Hen runs after T.Egg"), 1);
}

} // namespace
