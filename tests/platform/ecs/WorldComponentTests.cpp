/*
 * Checks that component records can be stored and read alike through C++ types and through
 * run-time type descriptions. Values travel as typed structs, as boxed values changed field by
 * field, or through the address of the stored record. Further tests cover zeroed new records, the
 * records of other entities after removals, and the errors raised on misuse. Errors are recognised
 * by a fragment of their message, so rewording a message in the world code can break a test here.
 */
#include "platform/ecs/WorldFixture.h"

#include <functional>
#include <string>
#include <vector>

namespace EcsTest {
namespace {

using Ecs::EcsError;
using Ecs::Entity;
using Reflect::Value;

// Deliberately left out of RegisterTypes, for the case of a type the registry does not know.
struct Unregistered {
    int a;
};

// Typed access and access by description reach the same record: what one writes the other
// reads, field by field.
TEST_F(WorldTest, TypedAndRunTimeAccessAgree)
{
    const auto& health = Type<Health>();
    const auto* valueField = health.FindDeclaredField("value");
    const auto* deadField = health.FindDeclaredField("dead");
    Entity e = world->CreateEntity();

    world->AddComponentData(e, Health{7, false});
    EXPECT_TRUE(world->HasComponent(e, health));
    // The box is edited field by field and then handed to SetComponentData. Both fields change, so
    // a store that carried over just one of them would be noticed.
    Value boxed = world->GetComponentData(e, health);
    EXPECT_EQ(valueField->GetValue(boxed).As<std::int32_t>(), 7);

    deadField->SetValue(boxed, Value(true));
    valueField->SetValue(boxed, Value(std::int32_t{-3}));
    world->SetComponentData(e, health, boxed);
    Health typed = world->GetComponentData<Health>(e);
    EXPECT_EQ(typed.value, -3);
    EXPECT_TRUE(typed.dead);

    // In place, through the field description on the raw record.
    valueField->Set(world->GetComponentDataRaw(e, health), Value(std::int32_t{42}));
    EXPECT_EQ(world->GetComponentData<Health>(e).value, 42);

    world->RemoveComponent(e, health);
    EXPECT_FALSE(world->HasComponent<Health>(e));

    // A record made from the description, added untyped, read typed.
    Value fresh = Type<Position>().CreateInstance();
    // Only y is set; x must come out as the zero that CreateInstance put there.
    Type<Position>().FindDeclaredField("y")->SetValue(fresh, Value(2.5f));
    world->AddComponentData(e, Type<Position>(), fresh);
    EXPECT_EQ(world->GetComponentData<Position>(e).y, 2.5f);
    EXPECT_EQ(world->GetComponentData<Position>(e).x, 0.0f);
}

TEST_F(WorldTest, AddedRecordsAreAllZeroAndTypesAreListedInFirstUseOrder)
{
    Entity e = world->CreateEntity();
    // Three ways to add without giving a value: by description, by type, and a buffer element
    // type, which yields a buffer instead of a record.
    world->AddComponent(e, Type<Counter>());
    world->AddComponentData<Health>(e);
    world->AddComponent(e, Type<TextChar>()); // an empty buffer
    EXPECT_EQ(world->GetComponentData<Counter>(e).count, 0);
    EXPECT_EQ(world->GetComponentData<Health>(e).value, 0);
    EXPECT_EQ(world->GetBuffer<TextChar>(e).Length(), 0);
    // Compares addresses, so these must be the registry's own descriptions. The expected order is
    // the one in which the lines above first used the types.
    EXPECT_EQ(world->GetComponentTypes(e),
              (std::vector<const Reflect::TypeDescription*>{&Type<Counter>(), &Type<Health>(), &Type<TextChar>()}));
    Entity other = world->CreateEntity();
    world->AddComponentData(other, Position{});
    // A type used on another entity must not show up here, nor the types of the first entity.
    EXPECT_EQ(world->GetComponentTypes(other), std::vector<const Reflect::TypeDescription*>{&Type<Position>()});
    EXPECT_TRUE(world->GetComponentTypes(world->CreateEntity()).empty());
}

// Removal moves the last record into the hole: every other entity must keep its own values.
TEST_F(WorldTest, RemovingAndDestroyingKeepsOtherEntitiesRecords)
{
    std::vector<Entity> es;
    for (int i = 0; i < 100; ++i) {
        es.push_back(world->CreateEntity());
        // Each entity's values are derived from its number, so a record that ended up with the
        // wrong entity is noticed. Just the even ones get a Counter, so the two storages hold
        // different sets of entities.
        world->AddComponentData(es.back(), Position{static_cast<float>(i), static_cast<float>(-i)});
        if (i % 2 == 0) world->AddComponentData(es.back(), Counter{i * 1000});
    }
    // The two passes overlap: entity 15 is divisible by 3 and also 7 * 2 + 1, so it loses its
    // Position first and is destroyed without one.
    for (int i = 0; i < 100; i += 3) world->RemoveComponent<Position>(es[i]);
    for (int i = 1; i < 100; i += 7) world->DestroyEntity(es[i]);
    for (int i = 0; i < 100; ++i) {
        const Entity e = es[i];
        // Dead entities are dealt with first, because asking one for its components throws.
        if (i % 7 == 1) {
            EXPECT_FALSE(world->Exists(e));
            continue;
        }
        EXPECT_EQ(world->HasComponent<Position>(e), i % 3 != 0) << i;
        if (i % 3 != 0) {
            EXPECT_EQ(world->GetComponentData<Position>(e).y, static_cast<float>(-i)) << i;
        }
        if (i % 2 == 0) {
            EXPECT_EQ(world->GetComponentData<Counter>(e).count, i * 1000) << i;
        }
    }
    // Holes are reused without leftovers from the destroyed entities.
    Entity again = world->CreateEntity();
    // The passes destroyed 1, 8, 15 and so on, so es[1] had the lowest free index and the new
    // entity must get it.
    EXPECT_EQ(again.index, es[1].index);
    EXPECT_TRUE(world->GetComponentTypes(again).empty());
}

TEST_F(WorldTest, MisuseThrowsAndChangesNothing)
{
    // Describes the same types under the same names, but as separate description objects. The
    // world must refuse them even though the names match.
    Reflect::Registry otherRegistry;
    RegisterTypes(otherRegistry);
    Entity e = world->CreateEntity();
    world->AddComponentData(e, Position{1, 1});
    const Value health = world->registry().Box(Health{5, true});

    // One misuse: a label for failure output, the call that must throw, and a fragment its message
    // must contain.
    struct Case {
        const char* name;
        std::function<void()> op;
        const char* says;
    };
    // The lambdas capture by reference and run in the loop below, so e, health and otherRegistry
    // must outlive the list. No case may change e, since they all run against the same entity.
    const std::vector<Case> cases{
        {"add twice", [&] { world->AddComponentData(e, Position{9, 9}); }, "already has a EcsTest.Position"},
        {"get missing", [&] { world->GetComponentData<Health>(e); }, "has no EcsTest.Health"},
        {"set missing", [&] { world->SetComponentData(e, Health{}); }, "has no EcsTest.Health"},
        {"remove missing", [&] { world->RemoveComponent<Counter>(e); }, "has no EcsTest.Counter"},
        {"plain record", [&] { world->AddComponentData(e, PlainRecord{}); }, "EcsTest.PlainRecord is a plain record"},
        {"not described", [&] { world->AddComponentData(e, Unregistered{}); }, "is not described"},
        {"primitive", [&] { world->AddComponentData(e, std::int64_t{}); }, "System.Int64 is a primitive"},
        {"buffer as record", [&] { world->AddComponentData(e, TextChar{}); }, "is a buffer element"},
        {"record as buffer", [&] { world->AddBuffer<Health>(e); }, "is not a buffer element"},
        {"missing buffer", [&] { world->GetBuffer<TextChar>(e); }, "has no buffer of EcsTest.TextChar"},
        {"value of another type", [&] { world->AddComponentData(e, Type<Counter>(), health); }, "cannot be stored"},
        {"null value", [&] { world->AddComponentData(e, Type<Counter>(), Value()); }, "cannot be stored"},
        {"foreign description", [&] { world->AddComponent(e, otherRegistry.Get<Counter>()); }, "another registry"},
        {"empty query", [&] { world->Query(std::span<const Reflect::TypeDescription* const>{}); }, "at least one"},
    };
    for (const Case& c : cases) {
        try {
            c.op();
            // Records the failure and goes on, so one call that wrongly succeeds does not hide the
            // cases after it.
            ADD_FAILURE() << c.name << " did not throw";
        } catch (const EcsError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << c.name << ": " << error.what();
        }
    }
    // After all the cases e still has its single Position with x = 1; the refused second add would
    // have written 9.
    EXPECT_EQ(world->GetComponentTypes(e), std::vector<const Reflect::TypeDescription*>{&Type<Position>()});
    EXPECT_EQ(world->GetComponentData<Position>(e).x, 1.0f);
}

} // namespace
} // namespace EcsTest
