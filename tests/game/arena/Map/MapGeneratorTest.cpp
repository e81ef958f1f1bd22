/*
 * Runs MapGenerator against a real CollisionEngine and checks the ground, props, border circles,
 * textures and spawn points it makes. The fixture wires one generator by hand, and the last test
 * has a container make another. Border circles enter the engine during Generate, while the props'
 * circles join in the next Step, so the tests choose between Step and engine->Tick according to
 * which circles they need. Settings are changed before the call that reads them.
 */
#include "game/arena/Map/MapGenerator.h"

#include "game/arena/Car/ICar.h"
#include "game/arena/Collision/CollisionEngineMonoCircleCollider.h"
#include "game/arena/Collision/CollisionLayers.h"
#include "game/arena/Map/MapTemplates.h"
#include "game/arena/Map/SafePlace.h"
#include "platform/di/Container.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/MeshRenderer.h"
#include "platform/engine/sdl/SceneRendering.h"
#include "platform/engine/sdl/Texture.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

using namespace Engine;
using namespace Roadix;

namespace {

// A car as the map sees it: it records how it died.
struct RecordingCar : ICar, IInteractable {
    bool IsMe() const override { return false; }
    void SetIsMe(bool) override {}
    void IncLength(float) override {}
    void Die(ICar* killer) override
    {
        ++deaths;
        killedBy = killer;
    }
    Vector3 GetPosition() const override { return {}; }
    void CancelBonusBooster(IBonusExecutor*) override {}
    void Interact(ICar*) override {}
    int deaths = 0;
    // Starts as a non-null marker that is compared but not dereferenced, so finding nullptr later
    // proves that Die was called with no killer.
    ICar* killedBy = reinterpret_cast<ICar*>(1);
};

class MapGeneratorTest : public Tests::UIFixture {
protected:
    MapGeneratorTest()
    {
        // The shared generator is reseeded for each test, because gtest builds a new fixture every
        // time; placements therefore repeat whatever order the tests run in.
        Random::Shared().SetSeed(99);
        settings = Settings::CreateSceneObject();
        engine = std::make_unique<CollisionEngine>(*settings);
        GameObject* minimapObject = GameObject::Create("MinimapCamera");
        minimap = minimapObject->AddComponent<Camera>();
        minimap->orthographic = true;
        generator = GameObject::Create("Map")->AddComponent<MapGenerator>();
        // Hands over by hand the same three things that the container test at the end binds:
        // settings, engine and minimap camera.
        generator->Construct(*settings, *engine, minimap);
        // Ground textures are scene data; without a window, empty ones stand in.
        for (int i = 0; i < 3; ++i) settings->mapSettings->textures.push_back(std::make_shared<Texture>());
    }
    ~MapGeneratorTest() override { generator = nullptr; }
    void TearDown() override
    {
        // Scene objects (and their circles) go before the engine.
        UIFixture::TearDown();
        engine.reset();
    }
    std::map<std::string, int> PropsByName() const
    {
        std::map<std::string, int> names;
        // A new name starts at zero, so comparing the whole map with an expected one also catches
        // props of an unexpected kind, not just wrong counts.
        for (const auto& ref : generator->mapObjects) ++names[ref->name()];
        return names;
    }

    Settings* settings = nullptr;
    // Owned by the fixture, unlike the raw pointers around it, which refer to objects that live in
    // the scene.
    std::unique_ptr<CollisionEngine> engine;
    Camera* minimap = nullptr;
    MapGenerator* generator = nullptr;
};

} // namespace

TEST_F(MapGeneratorTest, DefaultsMakeEightyPropsInsideTheMarginAndOneHundredSixtyBorderCircles)
{
    generator->Init();
    generator->Generate();
    EXPECT_FLOAT_EQ(minimap->orthographicSize, 100.0f);
    EXPECT_EQ(generator->gameObject()->layer, 11);
    EXPECT_EQ(generator->gameObject()->tag, "Obstacle");

    const Transform* ground = generator->transform()->Find("Ground");
    ASSERT_NE(ground, nullptr);
    // The settings hold half extents, so the default 100 by 100 gives a ground 200 units wide and
    // long.
    EXPECT_EQ(ground->localScale(), Vector3(200, 1, 200));

    EXPECT_EQ(PropsByName(), (std::map<std::string, int>{{"Barrel", 20}, {"Cactus1", 20}, {"Cactus2", 20}, {"Cactus3", 20}}));
    for (const auto& ref : generator->mapObjects) {
        const Vector3 p = ref->transform()->position();
        // Props keep 15 units from the edge: 100 - 15 = 85.
        EXPECT_GE(p.x, -85.0f);
        EXPECT_LE(p.x, 85.0f);
        EXPECT_GE(p.z, -85.0f);
        EXPECT_LE(p.z, 85.0f);
        EXPECT_EQ(p.y, 0.0f);
        // Turned about the up axis by whole degrees.
        const Vector3 e = ref->transform()->eulerAngles();
        EXPECT_NEAR(e.x, 0.0f, 1e-3f);
        // std::remainder measures the distance to the nearest whole number, so 89.9995 gives
        // -0.0005 and passes; a plain fraction of 0.9995 would not.
        EXPECT_NEAR(std::remainder(e.y, 1.0f), 0.0f, 2e-3f);
    }

    // The border: 160 circles of radius 2.5 on layer 11; the left wall's at x = -102.5.
    ASSERT_EQ(generator->colliders.size(), 160u);
    // Only the border is in the engine at this point; the 80 props add their circles in the Step
    // below.
    EXPECT_EQ(engine->collidersCount(), 160u);
    // The first 40 circles are the left wall's, because the list follows the wall order of
    // MapBorder::Walls.
    for (int i = 0; i < 40; ++i) {
        const auto& c = generator->colliders[static_cast<std::size_t>(i)];
        EXPECT_EQ(c->Center(), Vector3(-102.5f, 0, -97.5f + 5.0f * static_cast<float>(i)));
        EXPECT_FLOAT_EQ(c->Radius(), 2.5f);
        EXPECT_EQ(c->Layer(), CollisionLayers::kSolid);
        EXPECT_EQ(c->LayerMask(), -1);
        EXPECT_TRUE(c->IsStatic());
        // A collision callback reaches the map through Parent, so the generator has to be set here
        // for a touch to kill a car.
        EXPECT_EQ(c->Parent(), generator);
    }
    int walls = 0;
    for (int i = 0; i < generator->transform()->childCount(); ++i)
        walls += generator->transform()->GetChild(i)->name() == "Obstacle";
    EXPECT_EQ(walls, 4);

    // The props' circles join before their first frame.
    Step();
    // 160 border circles plus one for each of the 80 props.
    EXPECT_EQ(engine->collidersCount(), 240u);
}

TEST_F(MapGeneratorTest, NoObstaclesLeavesOnlyTheBorderAndTheTextureIndexIsClamped)
{
    settings->mapSettings->generateObstacles = false;
    settings->mapSettings->mapLength = 60;
    settings->mapSettings->activeTexture = 7;
    generator->Generate();
    EXPECT_TRUE(generator->mapObjects.empty());
    // Left and right run along the length, 2 * 60 / 5 = 24 circles each; far and near keep the
    // default width, 200 / 5 = 40 each.
    EXPECT_EQ(generator->colliders.size(), 24u + 24u + 40u + 40u);
    EXPECT_EQ(generator->activeMapTexture(), 2);
    EXPECT_EQ(generator->meshRenderer->material->texture, settings->mapSettings->textures[2]);
    // Tiled once per 50 units: 2 by 1.2, the last row a fifth of a tile.
    const Mesh& plane = *generator->meshRenderer->mesh;
    // 100 / 50 gives 2 columns and 60 / 50 = 1.2 needs 2 rows, with two triangles in each of the
    // four cells.
    EXPECT_EQ(plane.triangleCount(), 2 * 2 * 2);
    // The set compares floats exactly, so rows that share a v value must produce it bit for bit,
    // or a fourth entry would appear.
    std::set<float> vs;
    for (const Vector2& uv : plane.uv) vs.insert(uv.y);
    EXPECT_EQ(vs.size(), 3u);
    EXPECT_NEAR(*std::next(vs.begin()), 0.2f, 1e-5f);
    EXPECT_FLOAT_EQ(*vs.rbegin(), 1.0f);

    // Init asks for a random texture next time; every index comes up.
    std::set<int> seen;
    // Init belongs inside the loop so that each SetTexture starts from -1. With three equally
    // likely indices, 40 draws would miss one less than once in a million runs.
    for (int i = 0; i < 40; ++i) {
        generator->Init();
        EXPECT_EQ(settings->mapSettings->activeTexture, -1);
        generator->SetTexture();
        seen.insert(generator->activeMapTexture());
    }
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

TEST_F(MapGeneratorTest, ABorderCircleKillsTheCarThatTouchesItWithNoKiller)
{
    // There is no Step in this test, so the props' circles stay out of the engine and only a
    // border circle can kill the car.
    generator->Generate();
    RecordingCar car;
    // A head circle just past the left edge line, level with a border circle.
    auto head = engine->CreateCircleCollider(
        &car, Vector3(-98.6f, 0, 12.5f), 1.5f,
        [&car](CollisionEngineCollider& other) {
            // A collider may have no parent, hence the check. Here the parent is the generator,
            // whose Interact leads to Die.
            if (IInteractable* parent = other.Parent()) parent->Interact(&car);
        },
        false, CollisionLayers::kCarHead, CollisionLayers::kSolid);
    // The border circle at (-102.5, 12.5) has radius 2.5 and the head 1.5, so they touch below
    // 4.0; the distance is 3.9.
    engine->Tick();
    // At least one death is asked for, since a single tick may report the same touch more than
    // once.
    EXPECT_GE(car.deaths, 1);
    EXPECT_EQ(car.killedBy, nullptr);

    // Deaths add up over the test, so the second tick is judged by the count not growing. The head
    // is then 7.5 from the nearest centre, well over 4.0.
    const int before = car.deaths;
    head->SetCenter(Vector3(-95.0f, 0, 12.5f)); // clear of the wall
    engine->Tick();
    EXPECT_EQ(car.deaths, before);
}

TEST_F(MapGeneratorTest, ClearThenGenerateLeavesExactlyTheNewMapsCircles)
{
    generator->Generate();
    Step(); // props' circles in
    // This copy keeps the old circles reachable after Clear empties the generator's list;
    // IsRemoved is read from them below.
    const auto oldBorder = generator->colliders;
    generator->Clear();
    EXPECT_TRUE(generator->colliders.empty());
    EXPECT_TRUE(generator->mapObjects.empty());
    // With no new props, the engine should end with exactly 160 circles, and one left over from
    // the old props would show in the count.
    settings->mapSettings->generateObstacles = false;
    generator->Generate();
    for (const auto& c : oldBorder) EXPECT_TRUE(c->IsRemoved);
    Step(); // the old props are destroyed at the end of the frame, with their circles
    engine->Tick();
    EXPECT_EQ(engine->collidersCount(), 160u);
    EXPECT_EQ(engine->removeQueueCount(), 0u);
    int children = 0;
    for (int i = 0; i < generator->transform()->childCount(); ++i) ++children;
    // Old props still attached to the map would raise this number too.
    EXPECT_EQ(children, 5); // ground and four walls
}

TEST_F(MapGeneratorTest, TheSafePlaceKeepsTheHeadClearOfEveryPropOverManySpawns)
{
    generator->Generate();
    std::vector<SafePlace::Prop> props;
    for (const auto& ref : generator->mapObjects) {
        const auto* solid = ref->GetComponent<CollisionEngineMonoCircleCollider>();
        ASSERT_NE(solid, nullptr);
        // The radius is read from the component's own field, so the check needs no Step to create
        // the circle first.
        props.push_back({ref->transform()->position(), solid->radius});
    }
    for (int spawn = 0; spawn < 1000; ++spawn) {
        const Vector3 p = generator->FindSafePlace();
        // Clearance is the distance to a prop's centre less its radius, taken for the nearest
        // prop.
        ASSERT_GE(SafePlace::Clearance(p, props), MapGenerator::kSpawnClearance) << spawn;
        ASSERT_LE(std::abs(p.x), 85.0f);
        // The limit is the 85 of the side margin, not the 50 of the inner square, because
        // SafePlace::Find may settle for a point outside that square when its tries run out.
        ASSERT_LE(std::abs(p.z), 85.0f);
    }
}

TEST_F(MapGeneratorTest, RandomPositionsStayInsideTheSideMargin)
{
    settings->mapSettings->mapWidth = 40;
    settings->mapSettings->mapLength = 30;
    // Each bound starts at the wrong extreme, so the first point replaces all four.
    float minX = 1e9f, maxX = -1e9f, minZ = 1e9f, maxZ = -1e9f;
    for (int i = 0; i < 5000; ++i) {
        const Vector3 p = generator->RandomPos();
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minZ = std::min(minZ, p.z);
        maxZ = std::max(maxZ, p.z);
        ASSERT_EQ(p.y, 0.0f);
    }
    // 40 - 15 = 25 across and 30 - 15 = 15 along.
    EXPECT_GE(minX, -25.0f);
    EXPECT_LE(maxX, 25.0f);
    EXPECT_GE(minZ, -15.0f);
    EXPECT_LE(maxZ, 15.0f);
    // These two ask that the points come within one unit of the limits; without them a RandomPos
    // stuck at the origin would pass.
    EXPECT_LT(minX, -24.0f);
    EXPECT_GT(maxZ, 14.0f);
}

TEST_F(MapGeneratorTest, TheMapIsDrawnWithGroundPropsAndWalls)
{
    OpenWindow();
    // Held in a named local so that the token lives past DrawFrame; a temporary would be destroyed
    // at the end of this statement.
    [[maybe_unused]] const EventToken drawing = SceneRendering::Install(runtime());
    settings->mapSettings->textures.clear(); // generated ones, now that a window exists
    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = Camera::kMainCameraTag;
    cameraObject->transform()->SetPosition(Vector3(0, 200, 0));
    cameraObject->transform()->SetRotation(Quaternion::Euler(90, 0, 0));
    Camera* top = cameraObject->AddComponent<Camera>();
    top->orthographic = true;
    // Half the visible height: 110 takes in the map's 100 and leaves a strip beyond the walls
    // where the clear colour shows.
    top->orthographicSize = 110;
    // Leaves the camera above as the one whose view fills the frame.
    minimap->SetEnabled(false);

    generator->Generate();
    ASSERT_EQ(settings->mapSettings->textures.size(), 3u);
    const Image frame = DrawFrame(Color(0, 0, 1, 1));
    // The picture is saved only when the variable is set, and the result does not affect the test.
    if (const char* dir = std::getenv("ROADIX_PICTURES"))
        window->SaveScreenshot((std::filesystem::path(dir) / "map_generator.png").string());

    auto at = [&](Vector3 world) {
        const Vector3 s = top->WorldToScreenPoint(world);
        return Pixel(frame, static_cast<int>(s.x), static_cast<int>(s.y));
    };
    // Outside the walls: the clear colour; on the walls: their stone grey; on a barrel: red;
    // the ground elsewhere: none of these.
    EXPECT_EQ(at(Vector3(-106, 0, 0)), (std::array<int, 4>{0, 0, 255, 255}));
    // The wall box is 1 unit thick and centred on the edge, so x = -100 hits its middle.
    const auto wall = at(Vector3(-100, 0, 50));
    EXPECT_NEAR(wall[0], 115, 3);
    EXPECT_NEAR(wall[1], 107, 3);
    EXPECT_NEAR(wall[2], 102, 3);
    const GameObject* barrel = nullptr;
    for (const auto& ref : generator->mapObjects)
        if (ref->name() == "Barrel") barrel = ref.Get();
    ASSERT_NE(barrel, nullptr);
    const auto red = at(barrel->transform()->position());
    // A ratio rather than an exact colour, so shading on the barrel does not matter.
    EXPECT_GT(red[0], 2 * red[1]);
    const auto floor = at(Vector3(0, 0, 0));
    EXPECT_NE(floor[2], 255);
}

TEST_F(MapGeneratorTest, MadeByTheContainerItTakesBoundTemplatesAndItsPropsFindTheEngine)
{
    Di::Container container;
    container.Bind<Settings>().FromInstance(*settings);
    container.Bind<CollisionEngine>().FromInstance(*engine);
    container.Bind<Camera>().WithId(MapGenerator::kMinimapCameraId).FromInstance(*minimap);
    // A barrel of the scene's own: a bare solid circle of radius 3.
    Template barrel("Barrel", [](GameObject& root) { root.AddComponent<CollisionEngineMonoCircleCollider>()->radius = 3; });
    // Only the barrel is bound; the other kinds of prop come from the generator's own templates.
    container.Bind<Template>().WithId("barrelPrefab").FromInstance(barrel);
    container.ResolveRoots();

    // The fixture's generator exists as well but never generates here, so the circles counted
    // below all come from this one.
    auto* made = container.InstantiateComponentOnNewGameObject<MapGenerator>("Map");
    ASSERT_NE(made, nullptr);
    made->Generate();
    EXPECT_FLOAT_EQ(minimap->orthographicSize, 100.0f);
    Step();
    EXPECT_EQ(engine->collidersCount(), 240u); // 160 border circles and 80 props' circles
    int barrels = 0;
    for (const auto& ref : made->mapObjects)
        if (ref->name() == "Barrel") {
            ++barrels;
            EXPECT_EQ(ref->transform()->childCount(), 0); // the bound template, not the generated one
            EXPECT_FLOAT_EQ(ref->GetComponent<CollisionEngineMonoCircleCollider>()->col->Radius(), 3.0f);
        }
    EXPECT_EQ(barrels, 20);
}
