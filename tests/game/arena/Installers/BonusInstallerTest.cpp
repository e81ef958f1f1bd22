/*
 * Builds the arena's bonuses from their real installers and checks what the container resolves,
 * what each booster does to the car that takes it, and how a filled map feeds a driving player.
 * The fixture binds the core objects, installs the rest, makes the eager objects and then attaches
 * a signal recorder. Frames advances the container's services and the engine's components
 * together. An item thus goes from the manager through the collision engine to the car, and its
 * effect is read from the car, the follow camera, the minimap or the player's progress.
 */
#include "game/arena/Installers/BonusInstaller.h"

#include "game/arena/Bonus/BonusBoosters.h"
#include "game/arena/Bonus/BonusCoin.h"
#include "game/arena/Bonus/BonusFactory.h"
#include "game/arena/Bonus/BonusFood.h"
#include "game/arena/Bonus/BonusManager.h"
#include "game/arena/Bonus/BonusSceneData.h"
#include "game/arena/Installers/DrawingInstaller.h"
#include "game/arena/Map/MapGenerator.h"
#include "game/arena/Signals/GameSingalInstaller.h"
#include "platform/di/BindingBuilder.h"
#include "platform/di/Container.h"
#include "tests/game/arena/Bonus/BonusFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Tests {
namespace {

using namespace Roadix;

// The arena's bonuses as the scene's container makes them: the signal, bonus and drawing
// installers with the core they stand on (settings, collision engine, cars from the car
// factory, the follow camera, the minimap camera and the player's progress).
class BonusInstallerTest : public CarFixture {
protected:
    // The settings come from the base fixture, so they already exist when the installer member is
    // built from them.
    BonusInstallerTest() : installer(*settings->bonusSettings)
    {
        HalvornTools::HapticSettings::ResetInstance();
        // With logging on, a vibration leaves a line in the log, which is what Haptics counts.
        HalvornTools::HapticSettings::instance().log = true;
        minimap = Engine::GameObject::Create("MinimapCamera")->AddComponent<Engine::Camera>();
        minimap->cullingMask = 0x000000FFu;
        Engine::GameObject* main = Engine::GameObject::Create("Main Camera");
        main->AddComponent<Engine::Camera>();
        playerCamera = main->AddComponent<PlayerCamera>();

        container.Bind<Settings>().FromInstance(*settings);
        container.Bind<CollisionEngine, ICollisionEngine, Di::ITickable>().AsSingle().NonLazy();
        // The lower order ticks the collision engine ahead of the bonuses, so an item made in one
        // tick is first tested for contact in the next.
        container.BindExecutionOrder<CollisionEngine>(-10);
        container.Bind<PlayerCamera>().FromInstance(*playerCamera);
        container.Bind<Engine::Camera>().WithId(MapGenerator::kMinimapCameraId).FromInstance(*minimap);
        container.Bind<IBonusPlayerMeta>().FromInstance(meta);
        container.BindFactory<Car, Car::Factory>().FromNewComponentOnNewGameObject();
        container.Install(signalInstaller);
        container.Install(installer);
        container.Install(drawingInstaller);
        // Comes after every binding and installer, so that the eager objects find all they depend
        // on.
        container.ResolveRoots();
        // Attached last, so it hears only signals sent after the start-up.
        heard = std::make_unique<SignalRecorder>(container.Resolve<SignalManager>());
    }
    ~BonusInstallerTest() override { HalvornTools::HapticSettings::ResetInstance(); }

    BonusManager& manager() { return container.Resolve<BonusManager>(); }
    Car* SpawnCar(bool isMe, Engine::Vector3 at)
    {
        Car* car = container.Resolve<Car::Factory>().Create();
        car->InitCar(CarSkinInfo::DefaultSkin(), Engine::Color::red, 0, at, 3, isMe ? "Player" : "Bot", isMe);
        return car;
    }
    // Frames in the scene's order: the container's steps, then the components'.
    void Frames(float seconds, float dt = 1.0f / 60.0f)
    {
        // The default step makes 0.05 s at least three rounds, enough for an item to be made in
        // one and touched in a later one.
        for (float t = 0; t < seconds; t += dt) {
            container.Tick();
            Step(dt);
        }
    }
    // With every count at zero the manager has nothing to fill the map with, so the only items are
    // those a test spawns. Call it before BeginSpawnBonuses.
    void KeepNothingOnTheMap()
    {
        BonusSettings& bs = *settings->bonusSettings;
        bs.foodCount = bs.coinsCount = bs.speedCount = bs.visionCount = bs.magnetCount = bs.multiplierCount =
            bs.maneuverabilityCount = bs.radarCount = 0;
    }
    // Counts all matching lines logged so far, so a caller compares the number before and after.
    int Haptics() const { return logs.CountContaining(Engine::LogType::Log, "Haptic.Vibrate("); }

    Engine::Camera* minimap = nullptr;
    PlayerCamera* playerCamera = nullptr;
    MetaStandIn meta;
    GameSingalInstaller signalInstaller;
    BonusInstaller installer;
    DrawingInstaller drawingInstaller;
    // Members are destroyed in reverse order, so this placement matters: the recorder goes first,
    // while the signals it listens to exist, then the container, and last the installers and the
    // progress object it was set up with.
    Di::Container container;
    std::unique_ptr<SignalRecorder> heard;
};

TEST_F(BonusInstallerTest, BindsTheEagerManagerItsSharedPartsAFactoryPerTypeAndNewExecutors)
{
    // Made at start, answering for the cars' bonus interface and ticked by the container.
    EXPECT_EQ(container.TryResolve<ICarBonuses>(), static_cast<ICarBonuses*>(&manager()));
    EXPECT_EQ(container.ResolveAll<Di::ITickable>().size(), 3u); // collision engine, bonuses, drawing
    EXPECT_EQ(&container.Resolve<BonusSettings>(), settings->bonusSettings.Get());

    // The pointers below are compared by address, which shows that the bonuses work on the
    // container's shared objects and not on copies.
    const BonusContext& ctx = manager().context();
    EXPECT_EQ(ctx.bonusSettings, settings->bonusSettings.Get());
    EXPECT_EQ(ctx.collisionEngine, &container.Resolve<CollisionEngine>());
    EXPECT_EQ(ctx.drawingService, &container.Resolve<DrawingService>());
    EXPECT_EQ(ctx.signalManager, &container.Resolve<SignalManager>());
    EXPECT_EQ(ctx.playerMeta, &meta);
    ASSERT_TRUE(ctx.quadMesh);
    // Four vertices and, through the container's mesh id, two triangles: one flat quad.
    EXPECT_EQ(ctx.quadMesh->vertices.size(), 4u);
    EXPECT_EQ(container.Resolve<Engine::Mesh>(Di::Id(BonusManager::kBonusMeshId)).triangleCount(), 2);
    EXPECT_EQ(ctx.bonusMinimapMaterial, settings->bonusSettings->bonusMinimapMaterial);
    EXPECT_EQ(&container.Resolve<Engine::Material>(Di::Id(BonusManager::kBonusMinimapMaterialId)),
              settings->bonusSettings->bonusMinimapMaterial.get());

    // A scene without looks gets a row for every type, each with a look.
    for (BonusType type : kAllBonusTypes) {
        const BonusInfo* row = settings->bonusSettings->GetBonusInfo(type);
        ASSERT_TRUE(row) << BonusTypeName(type);
        EXPECT_FALSE(row->materials.empty()) << BonusTypeName(type);
    }
    EXPECT_FLOAT_EQ(settings->bonusSettings->GetBonusInfo(BonusType::Multiplier)->materials[0].value,
                    BonusSceneData::kMultiplierValue);

    using IsKind = std::function<bool(BonusBase*)>;
    const std::pair<BonusType, IsKind> kinds[] = {
        {BonusType::Food, [](BonusBase* b) { return dynamic_cast<BonusFood*>(b) != nullptr; }},
        {BonusType::Coin, [](BonusBase* b) { return dynamic_cast<BonusCoin*>(b) != nullptr; }},
        {BonusType::Speed, [](BonusBase* b) { return dynamic_cast<BonusSpeed*>(b) != nullptr; }},
        {BonusType::Vision, [](BonusBase* b) { return dynamic_cast<BonusVision*>(b) != nullptr; }},
        {BonusType::Magnet, [](BonusBase* b) { return dynamic_cast<BonusMagnet*>(b) != nullptr; }},
        {BonusType::Multiplier, [](BonusBase* b) { return dynamic_cast<BonusMultiplier*>(b) != nullptr; }},
        {BonusType::Maneuverability, [](BonusBase* b) { return dynamic_cast<BonusManeuverability*>(b) != nullptr; }},
        {BonusType::Radar, [](BonusBase* b) { return dynamic_cast<BonusRadar*>(b) != nullptr; }},
    };
    for (const auto& [type, isKind] : kinds) {
        BonusFactory& factory = container.Resolve<BonusFactory>(Di::Id(type));
        std::unique_ptr<BonusBase> a = factory.Create();
        std::unique_ptr<BonusBase> b = factory.Create();
        EXPECT_EQ(a->Type(), type);
        // Type() alone could be right on an object of the wrong class, so the cast checks the
        // class as well.
        EXPECT_TRUE(isKind(a.get())) << BonusTypeName(type);
        EXPECT_NE(a.get(), b.get()); // items are never shared
    }

    // Executors are transient: every request makes a new one.
    EXPECT_NE(&container.Resolve<BonusSpeedExecutor>(), &container.Resolve<BonusSpeedExecutor>());
    EXPECT_NE(&container.Resolve<BonusVisionExecutor>(), &container.Resolve<BonusVisionExecutor>());
    EXPECT_NE(&container.Resolve<BonusMagnetExecutor>(), &container.Resolve<BonusMagnetExecutor>());
    EXPECT_NE(&container.Resolve<BonusMultiplierExecutor>(), &container.Resolve<BonusMultiplierExecutor>());
    EXPECT_NE(&container.Resolve<BonusManeuverabilityExecutor>(), &container.Resolve<BonusManeuverabilityExecutor>());
    EXPECT_NE(&container.Resolve<BonusRadarExecutor>(), &container.Resolve<BonusRadarExecutor>());
}

TEST_F(BonusInstallerTest, EachBoosterTakenByACarThroughTheCollisionEngineStartsItsExecutor)
{
    KeepNothingOnTheMap();
    manager().BeginSpawnBonuses();
    struct Case {
        BonusType type;
        bool botGains; // vision and radar change only the player's view
        // Tells whether the effect is on. Four cases read it from the car; vision and radar ignore
        // the car and look at the shared cameras.
        std::function<bool(Car&)> running;
    };
    const Case cases[] = {
        {BonusType::Speed, true, [](Car& c) { return c.SpeedMultiplier == BonusSceneData::kSpeedValue; }},
        {BonusType::Maneuverability, true,
         [](Car& c) { return c.ManeuverabilityMultiplier == BonusSceneData::kManeuverabilityValue; }},
        {BonusType::Multiplier, true, [](Car& c) { return c.FoodMultiplier == BonusSceneData::kMultiplierValue; }},
        {BonusType::Magnet, true, [](Car& c) { return c.MagnetMultiplier == 3 && c.MagnetCollider()->Radius() == 9; }},
        {BonusType::Vision, false, [this](Car&) { return playerCamera->zoomMultiplier > 1; }},
        {BonusType::Radar, false, [this](Car&) { return minimap->cullingMask == BonusRadarExecutor::kRadarMask; }},
    };
    for (const Case& c : cases) {
        for (bool isMe : {false, true}) {
            // The recorder is emptied and the vibration count noted on each pass, so the checks
            // below see this car's pickup alone.
            heard->heard.clear();
            const int haptics = Haptics();
            Car* car = SpawnCar(isMe, {0, 0, 0});
            Frames(0.05f); // driving: its magnet follows the head
            const Engine::Vector3 magnet = car->MagnetCollider()->Center();
            // Placed beside the magnet's present centre and not the spawn point, since the car has
            // already driven on.
            manager().SpawnBonus(c.type, {magnet.x + 2, 0, magnet.z}, std::nullopt, 0, false, false);
            Frames(0.05f); // made on the next tick, touched on the one after
            ASSERT_EQ(manager().bonusList().size(), 1u);
            EXPECT_TRUE(manager().bonusList()[0]->IsFlying()) << BonusTypeName(c.type);
            Frames(2.3f); // a 2 s flight, then a few frames of the effect
            // The item stays listed while it flies and is gone after arrival, even when a bot
            // takes a vision or radar item and gains nothing.
            EXPECT_TRUE(manager().bonusList().empty());
            const bool gains = isMe || c.botGains;
            EXPECT_EQ(car->BoostersCount(), gains ? 1u : 0u) << BonusTypeName(c.type) << " isMe " << isMe;
            if (gains) {
                EXPECT_TRUE(c.running(*car)) << BonusTypeName(c.type) << " isMe " << isMe;
            }
            // A bot's pickup gives no signal and no vibration, even when the bot does gain the
            // booster.
            EXPECT_EQ(heard->heard, isMe ? std::vector<std::string>{"booster"} : std::vector<std::string>{})
                << BonusTypeName(c.type);
            EXPECT_EQ(Haptics() - haptics, isMe ? 1 : 0) << BonusTypeName(c.type);
            // The car is removed before the next pass, as its magnet could otherwise take the next
            // item.
            car->Dispose();
            Step();
        }
    }
}

TEST_F(BonusInstallerTest, APlayerDrivingThroughTheFilledArenaEatsAndBanksWhatItsMagnetReaches)
{
    settings->bonusSettings->foodCount = 1500;
    settings->bonusSettings->coinsCount = 400;
    manager().BeginSpawnBonuses();
    Frames(0.05f);
    const std::size_t live = manager().bonusList().size();
    // 1500 food and 400 coins make 1900; the other types keep their own counts and can only add to
    // that.
    ASSERT_GE(live, 1900u);
    // Every live item is drawn: food its body only, the rest a body, a minimap mark and a glow.
    std::size_t matrices = 0;
    for (const auto& worker : container.Resolve<DrawingService>().workers())
        for (const auto& pair : worker->pairList()) matrices += pair->Matrices.size();
    // Whatever is not food has three matrices. With 1500 food and just the 400 coins, the sum
    // would be 1500 + 3 * 400 = 2700.
    const std::size_t others = manager().bonusList().size() - static_cast<std::size_t>(manager().GetBonusesCount(BonusType::Food));
    EXPECT_EQ(matrices, static_cast<std::size_t>(manager().GetBonusesCount(BonusType::Food)) + 3 * others);

    // Spawned after the drawing check, so that nothing is eaten while items and matrices are
    // compared.
    SpawnCar(true, {0, 0, 0});
    // Longer than the 2 s flight, so items caught early arrive and are credited within this run.
    Frames(3);
    EXPECT_GT(meta.session, 0);
    EXPECT_GT(meta.exp, 0);
    EXPECT_GT(meta.coins, 0);
    int foodSignals = 0;
    // rfind with position 0 can match only at the start of the text, so this counts the entries
    // that begin with "food ".
    for (const std::string& s : heard->heard) foodSignals += s.rfind("food ", 0) == 0 ? 1 : 0;
    EXPECT_GT(foodSignals, 0);
}

} // namespace
} // namespace Tests
