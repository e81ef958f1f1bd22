/*
 * Builds the arena map under this object's transform and finds places for cars on it. Inject or
 * Construct has to supply the settings and collision engine first; Generate then lays the ground,
 * picks its texture, scatters props and raises the walls, and Clear takes them down. The prop
 * methods fill mapObjects, which FindSafePlace reads, while AddObstacles fills colliders, which
 * RemoveColliders hands back to the engine. Generate does not clear what is there, so a rebuild
 * needs Clear before it.
 */
#include "game/arena/Map/MapGenerator.h"

#include "game/arena/Car/ICar.h"
#include "game/arena/Collision/CollisionEngineMonoCircleCollider.h"
#include "game/arena/Collision/CollisionLayers.h"
#include "game/arena/Map/MapBorder.h"
#include "game/arena/Map/MapTemplates.h"
#include "game/arena/Map/SafePlace.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/MeshRenderer.h"
#include "platform/engine/sdl/Window.h"

#include <algorithm>

namespace Roadix {

using Engine::GameObject;
using Engine::Vector3;

MapGenerator::MapGenerator()
    : groundPrefab(MapTemplates::Ground()), sandPrefab(MapTemplates::Sand()), barrelPrefab(MapTemplates::Barrel()),
      cactusPrefabs1(MapTemplates::Cactus(0)), cactusPrefabs2(MapTemplates::Cactus(1)),
      cactusPrefabs3(MapTemplates::Cactus(2)), obstaclePrefab(MapTemplates::Obstacle())
{
}

void MapGenerator::Inject(Di::Container& container)
{
    // Kept because Instantiate sends every new object through the container when there is one.
    container_ = &container;
    Construct(container.Resolve<Settings>(), container.Resolve<CollisionEngine>(),
              container.TryResolve<Engine::Camera>(Di::Id(kMinimapCameraId)));
    auto take = [&](Engine::Template& slot, const char* id) {
        if (auto* bound = container.TryResolve<Engine::Template>(Di::Id(id))) slot = *bound;
    };
    take(groundPrefab, "groundPrefab");
    take(sandPrefab, "sandPrefab");
    take(barrelPrefab, "barrelPrefab");
    take(cactusPrefabs1, "cactusPrefabs1");
    take(cactusPrefabs2, "cactusPrefabs2");
    take(cactusPrefabs3, "cactusPrefabs3");
    take(obstaclePrefab, "obstaclePrefab");
}

void MapGenerator::Construct(Settings& settings, CollisionEngine& collisionEngine, Engine::Camera* minimap)
{
    settings_ = Engine::Ref<Settings>(&settings);
    collisionEngine_ = &collisionEngine;
    // The engine is held by raw pointer, so this token is what tells whether it still exists.
    // AddObstacles and RemoveColliders test it before they touch the engine.
    engineLife_ = collisionEngine.LifeToken();
    minimmap = Engine::Ref<Engine::Camera>(minimap);
}

// Looked up anew by each method because the settings are held by Ref and may be gone. On null,
// Generate logs and stops, RandomPos falls back to its own extents and the other methods skip the
// map-dependent work.
MapSettings* MapGenerator::Map() const
{
    Settings* settings = settings_.Get();
    return settings ? settings->mapSettings.Get() : nullptr;
}

void MapGenerator::Init()
{
    // -1 stands for "no choice yet" and makes SetTexture draw an index. The drawn index goes to
    // activeMapTexture_ and not back into the settings, so the next SetTexture draws again.
    if (MapSettings* map = Map()) map->activeTexture = -1;
}

void MapGenerator::Generate()
{
    MapSettings* map = Map();
    if (!map) {
        Engine::Debug::LogError("MapGenerator: no map settings, nothing generated");
        return;
    }
    if (Engine::Camera* camera = minimmap.Get()) camera->orthographicSize = map->mapWidth;
    gameObject()->layer = CollisionLayers::kSolid;
    gameObject()->tag = "Obstacle";

    GameObject* ground = Instantiate(groundPrefab, "Ground");
    if (ground) {
        // The plane is one unit wide and centred, so doubling the half extents makes it reach the
        // edges: mapWidth 100 gives x from -100 to 100.
        ground->transform()->SetLocalScale(Vector3(2 * map->mapWidth, 1, 2 * map->mapLength));
        meshRenderer = Engine::Ref<Engine::MeshRenderer>(ground->GetComponentInChildren<Engine::MeshRenderer>());
    }
    // Must follow the ground's creation, because SetTexture reaches the ground only through
    // meshRenderer.
    SetTexture();
    if (map->generateObstacles) {
        AddCactuses();
        AddBarrels();
    }
    AddObstacles();
}

void MapGenerator::SetTexture()
{
    MapSettings* map = Map();
    if (!map) return;
    // The shipped ground textures are made in code, once a window can hold them.
    if (map->textures.empty())
        if (Engine::Window* window = Engine::Window::Current()) map->textures = MapTemplates::GroundTextures(*window);
    const int count = static_cast<int>(map->textures.size());
    if (count == 0) {
        Engine::Debug::LogError("MapGenerator: no ground textures to choose from");
        activeMapTexture_ = -1;
        return;
    }
    // A fixed choice is clamped to the list: with three textures, 7 becomes 2 and -5 becomes 0.
    // The index is stored even when there is no renderer to show it.
    const int index = map->activeTexture == -1 ? Engine::Random::Shared().Range(0, count)
                                               : std::clamp(map->activeTexture, 0, count - 1);
    activeMapTexture_ = index;
    Engine::MeshRenderer* renderer = meshRenderer.Get();
    if (!renderer) return;
    // The renderer's own copy, so the template's material stays as it was.
    auto material = std::make_shared<Engine::Material>(renderer->material ? *renderer->material : Engine::Material{});
    material->texture = map->textures[static_cast<std::size_t>(index)];
    renderer->material = material;
    // One texture tile covers 100 units of ground whatever the map's size: mapWidth 125 gives 2.5
    // tiles over 250 units. The mesh itself stays one unit wide and the ground's scale stretches
    // it.
    renderer->mesh = std::make_shared<const Engine::Mesh>(MapTemplates::TiledPlane(map->mapWidth / 50.0f,
                                                                                   map->mapLength / 50.0f));
}

// New objects are parented to this transform, which is how Clear later finds them. May return
// null, and callers test for it.
GameObject* MapGenerator::Instantiate(const Engine::Template& source, const std::string& name)
{
    GameObject* object = container_ ? container_->InstantiateTemplate(source, transform()) : source.Instantiate(transform());
    if (!object) return nullptr;
    object->SetName(name);
    // Without a container the props' circles still need the engine.
    if (!container_ && collisionEngine_)
        for (auto* solid : object->GetComponentsInChildren<CollisionEngineMonoCircleCollider>(true))
            solid->Construct(*collisionEngine_);
    return object;
}

// The spot is not compared with earlier props, so props may overlap. The caller has to add the
// result to mapObjects, or FindSafePlace will not take it into account.
GameObject* MapGenerator::RandomAddMapObject(const Engine::Template& source, const std::string& name)
{
    GameObject* object = Instantiate(source, name);
    if (!object) return nullptr;
    object->transform()->SetPosition(RandomPos());
    const int degrees = Engine::Random::Shared().Range(0, 360);
    object->transform()->SetLocalRotation(Engine::Quaternion::AngleAxis(static_cast<float>(degrees), Vector3::up));
    return object;
}

void MapGenerator::AddCactuses()
{
    MapSettings* map = Map();
    if (!map) return;
    const std::pair<const Engine::Template*, const char*> kinds[] = {
        {&cactusPrefabs1, "Cactus1"}, {&cactusPrefabs2, "Cactus2"}, {&cactusPrefabs3, "Cactus3"}};
    // The count applies to each kind, so a cactusCount of 10 places 30 cactuses.
    for (const auto& [source, name] : kinds)
        for (int i = 0; i < map->cactusCount; ++i)
            if (GameObject* object = RandomAddMapObject(*source, name)) mapObjects.emplace_back(object);
}

void MapGenerator::AddBarrels()
{
    MapSettings* map = Map();
    if (!map) return;
    for (int i = 0; i < map->barrelCount; ++i)
        if (GameObject* object = RandomAddMapObject(barrelPrefab, "Barrel")) mapObjects.emplace_back(object);
}

void MapGenerator::AddObstacles()
{
    MapSettings* map = Map();
    if (!map) return;
    // Without a live engine the walls are still built and only their circles are left out.
    const bool engineAlive = collisionEngine_ && !engineLife_.expired();
    for (const MapBorder::Wall& wall : MapBorder::Walls(map->mapWidth, map->mapLength)) {
        if (GameObject* object = Instantiate(obstaclePrefab, "Obstacle")) {
            object->transform()->SetPosition(wall.position);
            object->transform()->SetLocalScale(wall.scale);
        }
        if (!engineAlive) continue;
        // Each circle is registered with this generator as its IInteractable, so one Interact
        // serves all four walls. The pointers are kept because RemoveColliders needs them to
        // unregister the circles.
        for (const Vector3& centre : wall.circles)
            colliders.push_back(collisionEngine_->CreateCircleCollider(this, centre, MapBorder::kCircleRadius, nullptr,
                                                                       true, CollisionLayers::kSolid,
                                                                       CollisionLayers::kEverything));
    }
}

// Leaves the list itself filled; Clear empties it afterwards.
void MapGenerator::RemoveColliders()
{
    if (collisionEngine_ && !engineLife_.expired())
        for (const auto& collider : colliders) collisionEngine_->UnregisterCollider(collider.get());
}

void MapGenerator::Clear()
{
    // Comes before the list is cleared, since RemoveColliders walks that list and would otherwise
    // leave the circles registered.
    RemoveColliders();
    colliders.clear();
    // The index walk relies on Destroy leaving the child list as it is until the loop ends;
    // removal on the spot would make it step over every second child.
    for (int i = 0; i < transform()->childCount(); ++i) Engine::Object::Destroy(transform()->GetChild(i)->gameObject());
    mapObjects.clear();
    meshRenderer = {};
}

// Draws a point at height 0 inside the margin: a half width of 100 with sideMargin 15 gives x from
// -85 to 85. The half extents must be larger than sideMargin, or the bounds swap: 10 would give 5
// to -5.
Vector3 MapGenerator::RandomPos() const
{
    const MapSettings* map = Map();
    const float w = map ? map->mapWidth : 100.0f;
    const float l = map ? map->mapLength : 100.0f;
    Engine::Random& random = Engine::Random::Shared();
    const float x = random.Range(sideMargin - w, w - sideMargin);
    const float z = random.Range(sideMargin - l, l - sideMargin);
    return Vector3(x, 0, z);
}

Vector3 MapGenerator::FindSafePlace() const
{
    std::vector<SafePlace::Prop> props;
    props.reserve(mapObjects.size());
    for (const auto& ref : mapObjects) {
        const GameObject* object = ref.Get();
        // A prop destroyed since Generate no longer takes up room.
        if (!object) continue;
        const auto* solid = object->GetComponentInChildren<CollisionEngineMonoCircleCollider>(true);
        const Engine::Transform* t = object->transform();
        // The circle's offset is turned with the prop, so the measured centre follows its random
        // rotation. A prop without a circle still counts, as a point of radius 0.
        if (solid) props.push_back({t->position() + t->localRotation() * solid->offset, solid->radius});
        else props.push_back({t->position(), 0.0f});
    }
    SafePlace::Rules rules;
    if (const MapSettings* map = Map()) {
        rules.mapWidth = map->mapWidth;
        rules.mapLength = map->mapLength;
        rules.safeDistance = map->carSafeDistance;
    }
    rules.minClearance = kSpawnClearance;
    // RandomPos is passed as the source of points, so those drawn through it keep the side margin.
    return SafePlace::Find(props, rules, [this] { return RandomPos(); });
}

void MapGenerator::Interact(ICar* car)
{
    if (car) car->Die(nullptr);
}

} // namespace Roadix
