#pragma once

#include "game/arena/Car/Car.h"

#include "HalvornTools/CoreFixture.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Random.h"

#include <memory>
#include <string>
#include <vector>

namespace Tests {

// Recording stand-ins of what a car talks to outside the arena's core.
struct SteeringStandIn : Roadix::ISteeringInput {
    Engine::Vector2 GetDir() const override { return dir; }
    bool AccelerateRequested() const override { return secondTap; }
    Engine::Vector2 dir;
    bool secondTap = false;
};
struct BonusesStandIn : Roadix::ICarBonuses {
    void ForceUpdateScale() override { ++rescales; }
    // Keeps only the number of path points and the width, not the points. With a log attached the
    // call is also noted there by name, so its order among other logged events can be checked.
    void SpawnFoodBonusesFromCar(const std::vector<Engine::Vector4>& path, float width) override
    {
        trails.push_back({path.size(), width});
        if (log) log->push_back("food trail");
    }
    int rescales = 0;
    std::vector<std::pair<std::size_t, float>> trails;
    std::vector<std::string>* log = nullptr;
};
struct StatsStandIn : Roadix::ICarPlayerStats {
    void AddKill() override { ++kills; }
    void AddDeath() override { ++deaths; }
    int kills = 0;
    int deaths = 0;
};
struct CameraStandIn : Roadix::ICarFollowCamera {
    void SetZoom(float z) override { zoom = z; }
    void ForceRecalc() override { ++recalcs; }
    float zoom = 0;
    int recalcs = 0;
};

// An engine on the manual clock with the arena's settings and collision engine, and cars
// wired to the stand-ins.
class CarFixture : public CoreFixture {
protected:
    CarFixture()
    {
        // Precedes CreateSceneObject so that values changed by an earlier test cannot carry over
        // into these settings; the destructor resets again for whatever runs next.
        HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests();
        Engine::Random::Shared().SetSeed(7);
        settings = Roadix::Settings::CreateSceneObject();
        engine = std::make_unique<Roadix::CollisionEngine>(*settings);
    }
    ~CarFixture() override { HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests(); }
    void TearDown() override
    {
        CoreFixture::TearDown(); // the cars go with the runtime, before the engine
        engine.reset();
    }

    Roadix::Car* Spawn(bool isMe, Engine::Vector3 at = {}, float length = 3, const std::string& name = "Car")
    {
        auto* car = Engine::GameObject::Create(name)->AddComponent<Roadix::Car>();
        car->Construct(nullptr, *settings, &steering, &bonuses, &stats, *engine, nullptr, nullptr, &camera);
        // The player's car is named "Player" whatever name is passed; that name then labels just
        // the game object.
        car->InitCar(Roadix::CarSkinInfo::DefaultSkin(), Engine::Color::red, 0, at, length, isMe ? "Player" : name, isMe);
        return car;
    }
    // Points the car along dir at once.
    static void Face(Roadix::Car& car, Engine::Vector3 dir)
    {
        car.Head()->SetRotation(Engine::Quaternion::LookRotation(dir));
    }

    Roadix::Settings* settings = nullptr;
    std::unique_ptr<Roadix::CollisionEngine> engine;
    SteeringStandIn steering;
    BonusesStandIn bonuses;
    StatsStandIn stats;
    CameraStandIn camera;
};

} // namespace Tests
