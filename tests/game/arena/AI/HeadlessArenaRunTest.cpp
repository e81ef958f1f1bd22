/*
 * Drives a full arena of 20 computer cars twice from one seed and demands exactly equal results.
 * Run rebuilds the state that could carry over between runs, walls a square with static circles,
 * spawns the cars into a collision engine of its own and then ticks through the frames. The test
 * compares the CarEnd records of both runs index by index, so the spawn order is what pairs them.
 */
#include "game/arena/Car/CarFixture.h"

#include "game/arena/AI/AIAgent.h"
#include "game/arena/AI/AIManager.h"
#include "game/arena/Collision/CollisionLayers.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Roadix::AIAgent;
using Roadix::Car;
using Engine::Vector3;

// What a run ends with, per car in spawn order.
struct CarEnd {
    // These defaults stand for a car that is gone: alive, length and position keep them, and only
    // kills is filled in either way.
    bool alive = false;
    float length = 0;
    Vector3 position;
    int kills = 0;
    bool operator==(const CarEnd&) const = default;
};

// The arena's edge: a car that drives into it dies.
struct Wall : Roadix::IInteractable {
    void Interact(Roadix::ICar* car) override
    {
        // No killer is named, so a crash into the edge adds to no driver's kills.
        if (car) car->Die(nullptr);
    }
};

class HeadlessArenaRunTest : public Tests::CarFixture {
protected:
    // 20 computer drivers in a walled square, frame by frame in the game's order: drivers,
    // collisions, then the cars' own updates.
    std::vector<CarEnd> Run(uint32_t seed, int frames)
    {
        // A fresh engine: the clock (and its fixed-step remainder) starts from zero each run.
        engine.reset();
        RestartRuntime();
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        settings = Roadix::Settings::CreateSceneObject();
        engine = std::make_unique<Roadix::CollisionEngine>(*settings);
        Engine::Random::Shared().SetSeed(seed);
        // Static, so shared by all cars and both runs; starting from 0 keeps the second run from
        // inheriting the first one's value.
        Car::globalOffset = 0;
        Roadix::CollisionEngine world(*settings);
        Wall edge;
        Roadix::AIManager manager;
        const float half = 95;
        std::vector<std::shared_ptr<Roadix::CollisionEngineCircleCollider>> wall;
        // From -95 to 95 in steps of 2 gives 96 circles a side. The radius of 1.5 is more than
        // half the spacing, so neighbours overlap and leave no gap.
        for (float t = -half; t <= half; t += 2)
            for (Vector3 p : {Vector3(t, 0, -half), Vector3(t, 0, half), Vector3(-half, 0, t), Vector3(half, 0, t)})
                wall.push_back(world.CreateCircleCollider(&edge, p, 1.5f, nullptr, true, Roadix::CollisionLayers::kSolid,
                                                          Roadix::CollisionLayers::kEverything));
        std::vector<Car*> cars;
        std::vector<Engine::Ref<Car>> refs;
        std::map<const Car*, int> kills;
        for (int i = 0; i < 20; ++i) {
            auto* car = Engine::GameObject::Create("Bot")->AddComponent<Car>();
            car->Construct(nullptr, *settings, &steering, &bonuses, &stats, world, nullptr, nullptr, &camera);
            // Two facing rows: cars 0 and 10 share x = -45, cars 9 and 19 share x = 45. The
            // lengths cycle through 3, 6, 9 and 12.
            const float x = -45 + 10 * static_cast<float>(i % 10);
            const float z = i < 10 ? -20.0f : 20.0f;
            car->InitCar(Roadix::CarSkinInfo::DefaultSkin(), Engine::Color::red, 0, {x, 0, z}, 3 + static_cast<float>(i % 4) * 3,
                         "Bot", false);
            // The callback refers to the local kills, so no car may report a death after Run has
            // returned.
            car->onCarDied = [&kills](Car&, Car* killer) {
                if (killer) ++kills[killer];
            };
            car->Head()->gameObject()->AddComponent<AIAgent>()->Construct(manager, world, *settings);
            cars.push_back(car);
            refs.emplace_back(car);
        }
        Step(); // the drivers start
        for (int f = 0; f < frames; ++f) {
            manager.Tick();
            world.Tick();
            Step(1.0f / 60.0f);
        }
        std::vector<CarEnd> end;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            CarEnd e;
            if (Car* car = refs[i].Get(); car && car->isSpawned) {
                e.alive = true;
                e.length = car->maxCarLength;
                e.position = car->GetPosition();
            }
            // The raw pointer may be stale by now; it serves only as a map key, and a car without
            // kills reads as 0.
            e.kills = kills[cars[i]];
            end.push_back(e);
        }
        for (auto& ref : refs)
            if (Car* car = ref.Get()) car->Dispose();
        Step();
        // The colliders were created with a pointer to the local edge, which is destroyed before
        // world, so they leave the engine first.
        for (auto& w : wall) world.RemoveCollider(w);
        return end;
    }
};

TEST_F(HeadlessArenaRunTest, TwentyDriversForTenThousandFramesEndTheSameTwiceFromOneSeed)
{
    const std::vector<CarEnd> first = Run(2024, 10000);
    const std::vector<CarEnd> second = Run(2024, 10000);
    ASSERT_EQ(first.size(), 20u);
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].alive, second[i].alive) << i;
        EXPECT_EQ(first[i].length, second[i].length) << i;
        EXPECT_EQ(first[i].position, second[i].position) << i;
        EXPECT_EQ(first[i].kills, second[i].kills) << i;
    }
    // The run did something: some drove into others, and the others are still driving.
    int alive = 0, killCount = 0;
    for (const CarEnd& e : first) {
        alive += e.alive ? 1 : 0;
        killCount += e.kills;
    }
    EXPECT_GT(alive, 0);
    EXPECT_LT(alive, 20);
    EXPECT_GT(killCount, 0);
}

} // namespace
