/*
 * Checks the identity of entities: which index a new one gets, when a handle stops being valid,
 * and in which order a world lists its entities. An index is reused after destruction but with
 * another version, so old handles do not match the new entity. The tests create entities tagged
 * with a Counter, destroy some and compare the order of those left. They also check that failed
 * calls leave the world unchanged, and that a destroyed world is no longer the active one.
 */
#include "platform/ecs/WorldFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace EcsTest {
namespace {

using Ecs::EcsError;
using Ecs::Entity;

// Lists the counts in the order of GetAllEntities, so the entities can be recognised after their
// handles have changed. Each entity in the world must have a Counter, as reading a missing one
// throws.
std::vector<std::int64_t> CountsInOrder(Ecs::World& world)
{
    std::vector<std::int64_t> out;
    for (Entity e : world.GetAllEntities()) out.push_back(world.GetComponentData<Counter>(e).count);
    return out;
}

// One way to empty a world. The name becomes part of the test's name, so it must be unique and
// made of letters, digits or underscores.
struct ClearWay {
    const char* name;
    std::function<void(Ecs::World&)> clear;
};

class EntityOrderTest : public WorldTest, public ::testing::WithParamInterface<ClearWay> {};

// A save walks the entities in index order and a load rebuilds them in file order after
// clearing the world: the order must survive the round trip, also after holes were reused.
TEST_P(EntityOrderTest, OrderSurvivesClearAndReload)
{
    std::vector<Entity> made;
    for (int i = 0; i < 6; ++i) {
        made.push_back(world->CreateEntity());
        world->AddComponentData(made.back(), Counter{i});
    }
    // Leaves holes at 1 and 4. The next entity fills 1, so its count of 60 is listed second, while
    // 4 stays empty and the list runs 0, 60, 2, 3, 5.
    world->DestroyEntity(made[1]);
    world->DestroyEntity(made[4]);
    Entity reused = world->CreateEntity(); // takes index 1
    world->AddComponentData(reused, Counter{60});
    const std::vector<std::int64_t> saved = CountsInOrder(*world);
    ASSERT_EQ(saved, (std::vector<std::int64_t>{0, 60, 2, 3, 5}));

    GetParam().clear(*world);
    EXPECT_EQ(world->EntityCount(), 0u);
    // Stands in for a load: entities are created in saved order in the emptied world.
    for (std::int64_t count : saved) world->AddComponentData(world->CreateEntity(), Counter{count});

    std::vector<Entity> all = world->GetAllEntities();
    ASSERT_EQ(all.size(), saved.size());
    // The indices must start again at 0 without gaps: the count 5, at index 5 before, now sits at
    // index 4. A world that continued with old holes in some other order would fail here.
    for (std::size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i].index, static_cast<std::int32_t>(i));
    EXPECT_EQ(CountsInOrder(*world), saved);
    // Handles from before the clear name nothing, although their indices live again.
    for (Entity old : made) EXPECT_FALSE(world->Exists(old)) << old.ToString();
    EXPECT_FALSE(world->Exists(reused));
}

INSTANTIATE_TEST_SUITE_P(ClearWays, EntityOrderTest,
                         ::testing::Values(ClearWay{"Clear", [](Ecs::World& w) { w.Clear(); }},
                                           ClearWay{"DestroyAllInOneCall",
                                                    [](Ecs::World& w) {
                                                        // The list is taken before anything is destroyed,
                                                        // and then passed on whole.
                                                        auto all = w.GetAllEntities();
                                                        w.DestroyEntities(all);
                                                    }},
                                           ClearWay{"DestroyOneByOne",
                                                    [](Ecs::World& w) {
                                                        // The list is obtained once, before the loop starts,
                                                        // so destroying its entities does not disturb the
                                                        // walk.
                                                        for (Entity e : w.GetAllEntities()) w.DestroyEntity(e);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WorldTest, NewEntitiesTakeTheLowestFreeIndexWithANewVersion)
{
    Entity a = world->CreateEntity();
    Entity b = world->CreateEntity();
    Entity c = world->CreateEntity();
    EXPECT_FALSE(a.IsNull()); // index 0 is a real entity; the null handle has version 0
    EXPECT_FALSE(world->Exists(Entity::Null()));
    // c is freed before a. Reuse in the order of freeing would hand out c's index first, but the
    // lowest index, a's, must win.
    world->DestroyEntity(c);
    world->DestroyEntity(a);
    Entity d = world->CreateEntity();
    EXPECT_EQ(d.index, a.index);
    EXPECT_NE(d.version, a.version);
    EXPECT_FALSE(world->Exists(a));
    EXPECT_TRUE(world->Exists(d));
    EXPECT_EQ(world->CreateEntity().index, c.index);
    // The expected order is by index: d in a's old place, then b, then the entity that took c's
    // index. Its version is exactly one above c's, since the index was freed once.
    EXPECT_EQ(world->GetAllEntities(), (std::vector<Entity>{d, b, Entity{c.index, c.version + 1}}));
}

TEST_F(WorldTest, DestroyingAListIsAllOrNothing)
{
    std::vector<Entity> es;
    for (int i = 0; i < 4; ++i) {
        es.push_back(world->CreateEntity());
        world->AddComponentData(es.back(), Counter{i});
    }
    Entity dead = world->CreateEntity();
    world->DestroyEntity(dead);

    // The invalid handle comes after two valid ones, so destroying while still checking would
    // already have removed es[0] and es[1].
    const std::vector<Entity> withDead{es[0], es[1], dead, es[2]};
    EXPECT_THROW(world->DestroyEntities(withDead), EcsError);
    // Each handle is alive by itself; it is the repeated es[0] that makes the list invalid.
    const std::vector<Entity> twice{es[0], es[3], es[0]};
    EXPECT_THROW(world->DestroyEntities(twice), EcsError);
    // Five entities were made and one destroyed, so four show that neither failed call took any
    // away.
    EXPECT_EQ(world->EntityCount(), 4u);
    EXPECT_EQ(CountsInOrder(*world), (std::vector<std::int64_t>{0, 1, 2, 3}));

    // The list need not be in index order; the survivors still come out ascending.
    const std::vector<Entity> some{es[2], es[0]};
    world->DestroyEntities(some);
    EXPECT_EQ(CountsInOrder(*world), (std::vector<std::int64_t>{1, 3}));
    EXPECT_EQ(world->Query<Counter>(), (std::vector<Entity>{es[1], es[3]}));
}

// Every operation on a dead or null entity fails with a clear error and changes nothing.
TEST_F(WorldTest, DeadEntitiesAreRejectedByEveryOperation)
{
    Entity live = world->CreateEntity();
    world->AddComponentData(live, Position{1, 2});
    Entity dead = world->CreateEntity();
    world->AddComponentData(dead, Position{3, 4});
    world->DestroyEntity(dead);
    const auto& position = Type<Position>();

    // Each operation takes the handle as an argument, so the loop below can try it with several
    // kinds of invalid entity.
    const std::vector<std::pair<const char*, std::function<void(Entity)>>> operations{
        {"DestroyEntity", [&](Entity e) { world->DestroyEntity(e); }},
        {"AddComponentData", [&](Entity e) { world->AddComponentData(e, Health{}); }},
        {"SetComponentData", [&](Entity e) { world->SetComponentData(e, Position{}); }},
        {"GetComponentData", [&](Entity e) { world->GetComponentData<Position>(e); }},
        {"HasComponent", [&](Entity e) { world->HasComponent<Position>(e); }},
        {"RemoveComponent", [&](Entity e) { world->RemoveComponent<Position>(e); }},
        {"AddBuffer", [&](Entity e) { world->AddBuffer<TextChar>(e); }},
        {"GetBuffer", [&](Entity e) { world->GetBuffer<TextChar>(e); }},
        {"AddComponent(type)", [&](Entity e) { world->AddComponent(e, position); }},
        {"GetComponentData(type)", [&](Entity e) { world->GetComponentData(e, position); }},
        {"GetComponentTypes", [&](Entity e) { world->GetComponentTypes(e); }},
    };
    for (const auto& [name, op] : operations) {
        // A destroyed entity, the null handle, an index beyond those in use and a negative index.
        // The last two have a plausible version, so the index range has to be checked before
        // anything is looked up with it.
        for (Entity e : {dead, Entity::Null(), Entity{99, 1}, Entity{-1, 1}}) {
            try {
                op(e);
                ADD_FAILURE() << name << " accepted " << e.ToString();
            } catch (const EcsError& error) {
                // The missing entity must be reported ahead of other complaints: GetBuffer, for
                // instance, must not say that the buffer is missing.
                EXPECT_NE(std::string(error.what()).find("does not exist"), std::string::npos) << name << ": " << error.what();
            }
        }
    }
    // The dead entity had a Position too, so the query also shows that its record is gone from the
    // storage.
    EXPECT_EQ(world->GetAllEntities(), std::vector<Entity>{live});
    EXPECT_EQ(world->GetComponentData<Position>(live).y, 2.0f);
    EXPECT_EQ(world->Query<Position>(), std::vector<Entity>{live});
}

TEST_F(WorldTest, ActiveWorldIsForgottenWhenDestroyed)
{
    Ecs::World::SetActive(world.get());
    EXPECT_EQ(Ecs::World::Active(), world.get());
    // The active world is held as a plain pointer, so the destructor has to reset it; otherwise
    // Active would return a dangling address.
    world.reset();
    EXPECT_EQ(Ecs::World::Active(), nullptr);
}

} // namespace
} // namespace EcsTest
