#pragma once

#include "game/arena/Collision/CollisionEngine.h"
#include "game/arena/Collision/IInteractable.h"
#include "game/arena/Settings/Settings.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/math/Vector3.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Camera;
class GameObject;
class MeshRenderer;
}

namespace Roadix {

// Builds the arena on its own scene object: the ground plane with one of the ground
// textures, cactus and barrel props scattered at random, and four walls lined with circles
// that kill a car touching them (a death with no killer). It also places cars: anywhere
// inside the side margin for computer cars, and a "safe" point away from the props for the
// player's car.
//
// Templates come from the container under their ids; any the container lacks are the
// generated ones of MapTemplates.
class MapGenerator : public Engine::Behaviour, public IInteractable, public Di::IInjectable {
public:
    static constexpr const char* kMinimapCameraId = "MinimapCamera";
    // The head circle's radius plus its offset ahead of the car's point: the least distance
    // between a spawn point and a prop's circle.
    static constexpr float kSpawnClearance = 1.5f + 1.5f;

    void Inject(Di::Container& container) override;
    // Wiring without a container (templates stay the generated ones).
    void Construct(Settings& settings, CollisionEngine& collisionEngine, Engine::Camera* minimap = nullptr);

    Engine::Ref<Engine::Camera> minimmap;
    Engine::Template groundPrefab;
    Engine::Template sandPrefab;
    Engine::Template barrelPrefab;
    Engine::Template cactusPrefabs1;
    Engine::Template cactusPrefabs2;
    Engine::Template cactusPrefabs3;
    Engine::Template obstaclePrefab;
    float sideMargin = 15.0f;
    std::vector<Engine::Ref<Engine::GameObject>> mapObjects;
    std::vector<std::shared_ptr<CollisionEngineCircleCollider>> colliders;
    Engine::Ref<Engine::MeshRenderer> meshRenderer;

    int activeMapTexture() const { return activeMapTexture_; }
    void SetActiveMapTexture(int index) { activeMapTexture_ = index; }

    // The next Generate picks a random ground texture.
    void Init();
    void Generate();
    // Border circles unregistered, every child (ground, props, walls) destroyed.
    void Clear();
    void RemoveColliders();
    Engine::Vector3 RandomPos() const;
    Engine::Vector3 FindSafePlace() const;
    Engine::GameObject* RandomAddMapObject(const Engine::Template& source, const std::string& name);
    void SetTexture();
    void AddCactuses();
    void AddBarrels();
    void AddObstacles();
    // A car touched a border circle: it dies with no killer, immortal or not.
    void Interact(ICar* car) override;

    MapGenerator();

private:
    MapSettings* Map() const;
    Engine::GameObject* Instantiate(const Engine::Template& source, const std::string& name);

    Di::Container* container_ = nullptr;
    Engine::Ref<Settings> settings_;
    CollisionEngine* collisionEngine_ = nullptr;
    std::weak_ptr<const void> engineLife_;
    int activeMapTexture_ = -1;
};

} // namespace Roadix
