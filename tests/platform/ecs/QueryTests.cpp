#include "platform/ecs/WorldFixture.h"

#include <algorithm>
#include <vector>

namespace EcsTest {
namespace {

using Ecs::Entity;

// A walker over a snapshot may destroy what it visits and what is still ahead of it, and
// create new holders, without the walk skipping or repeating an entry.
TEST_F(WorldTest, SnapshotQueriesSurviveDestructionWhileWalking)
{
    for (int i = 0; i < 10; ++i) world->AddComponentData(world->CreateEntity(), Counter{i});
    const std::vector<Entity> snapshot = world->Query<Counter>();
    ASSERT_EQ(snapshot.size(), 10u);

    std::vector<Entity> visited;
    for (Entity e : snapshot) {
        visited.push_back(e);
        if (!world->Exists(e)) continue;
        world->DestroyEntity(e);
        const Entity next{e.index + 1, e.version};
        if (e.index % 3 == 0 && world->Exists(next)) world->DestroyEntity(next);
        world->AddComponentData(world->CreateEntity(), Counter{100 + e.index});
    }
    EXPECT_EQ(visited, snapshot);
    // Only the holders made during the walk are left, numbered from the freed holes.
    std::vector<Entity> left = world->Query<Counter>();
    EXPECT_TRUE(std::is_sorted(left.begin(), left.end()));
    for (Entity e : left) EXPECT_GE(world->GetComponentData<Counter>(e).count, 100);
    EXPECT_EQ(left.size(), 7u); // 10 walked, 3 of them already destroyed by their neighbour
}

struct QueryCase {
    int entities;
    int positionEvery;
    int healthEvery;
};

class QueryTest : public WorldTest, public ::testing::WithParamInterface<QueryCase> {};

// Few holders among many entities and many holders answer in the same ascending order.
TEST_P(QueryTest, OneTwoAndRunTimeTypesAnswerTheHoldersInIndexOrder)
{
    const QueryCase c = GetParam();
    std::vector<Entity> expectPosition, expectBoth;
    std::vector<Entity> all;
    for (int i = 0; i < c.entities; ++i) all.push_back(world->CreateEntity());
    // Added in reverse, so the storage order differs from the index order.
    for (int i = c.entities - 1; i >= 0; --i) {
        if (i % c.positionEvery == 0) world->AddComponentData(all[i], Position{float(i), 0});
        if (i % c.healthEvery == 0) world->AddComponentData(all[i], Health{i, false});
    }
    for (int i = 0; i < c.entities; ++i) {
        if (i % c.positionEvery == 0) expectPosition.push_back(all[i]);
        if (i % c.positionEvery == 0 && i % c.healthEvery == 0) expectBoth.push_back(all[i]);
    }
    EXPECT_EQ(world->Query<Position>(), expectPosition);
    EXPECT_EQ(world->Query(Type<Position>()), expectPosition);
    EXPECT_EQ((world->Query<Position, Health>()), expectBoth);
    EXPECT_EQ((world->Query<Health, Position>()), expectBoth);
    const std::vector<const Reflect::TypeDescription*> types{&Type<Health>(), &Type<Position>()};
    EXPECT_EQ(world->Query(types), expectBoth);
    EXPECT_TRUE(world->Query<Counter>().empty());
}

INSTANTIATE_TEST_SUITE_P(Densities, QueryTest,
                         ::testing::Values(QueryCase{200, 1, 2}, QueryCase{200, 50, 3}, QueryCase{1000, 97, 1},
                                           QueryCase{5, 7, 7}));

TEST_F(WorldTest, BufferTypesCanBeQueried)
{
    Entity a = world->CreateEntity();
    Entity b = world->CreateEntity();
    world->AddBuffer<TextChar>(b);
    world->AddComponentData(a, Position{});
    world->AddComponentData(b, Position{});
    EXPECT_EQ((world->Query<Position, TextChar>()), std::vector<Entity>{b});
}

} // namespace
} // namespace EcsTest

namespace EcsTest {
namespace {

// The in-place walk visits exactly the holders of every listed type, writes through, and
// refuses a walk whose callback changes what the world holds.
TEST_F(WorldTest, InPlaceWalkReachesEveryHolderAndRefusesStructuralChanges)
{
    std::vector<Entity> both;
    for (int i = 0; i < 30; ++i) {
        const Entity e = world->CreateEntity();
        if (i % 2 == 0) world->AddComponentData(e, Position{float(i), 0});
        if (i % 3 == 0) world->AddComponentData(e, Health{i, false});
        if (i % 6 == 0) both.push_back(e);
    }
    std::vector<Entity> visited;
    world->ForEach<Position, Health>([&](Entity e, Position& p, Health& h) {
        visited.push_back(e);
        p.y = 1;
        h.value += 100;
    });
    std::sort(visited.begin(), visited.end());
    EXPECT_EQ(visited, both);
    for (Entity e : both) {
        EXPECT_EQ(world->GetComponentData<Position>(e).y, 1);
        EXPECT_EQ(world->GetComponentData<Health>(e).value, e.index + 100);
    }
    EXPECT_EQ(world->GetComponentData<Position>(Entity{2, 1}).y, 0);

    EXPECT_THROW(world->ForEach<Position>([&](Entity, Position&) { world->CreateEntity(); }), Ecs::EcsError);
    EXPECT_THROW(world->ForEach<Position>([&](Entity e, Position&) { world->RemoveComponent<Position>(e); }),
                 Ecs::EcsError);
    EXPECT_THROW(world->ForEach<TextChar>([](Entity, TextChar&) {}), Ecs::EcsError);
    int none = 0;
    world->ForEach<Counter>([&](Entity, Counter&) { ++none; });
    EXPECT_EQ(none, 0);
}

} // namespace
} // namespace EcsTest
