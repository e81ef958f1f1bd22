/*
 * Exercises the growable element buffers that entities carry, through typed handles, untyped
 * handles and raw element addresses. Each test adds buffers to entities in the fixture's world,
 * changes them and compares the contents with what should remain. A handle is a view on the
 * entity's buffer, so a write through one is read back through another, and a handle stops working
 * once its entity is destroyed. Chars and Range turn actual and expected contents into plain
 * integer lists.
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

// Unwraps the elements into integers, because TextChar declares no equality operator and the
// vectors could not be compared directly.
std::vector<std::int32_t> Chars(const Ecs::DynamicBuffer<TextChar>& buffer)
{
    std::vector<std::int32_t> out;
    for (const TextChar& c : buffer.ToVector()) out.push_back(c.charInt);
    return out;
}

// Half-open: Range(1, 4) gives 1, 2, 3, and the result is empty when from is not below to.
std::vector<std::int32_t> Range(int from, int to)
{
    std::vector<std::int32_t> out;
    for (int i = from; i < to; ++i) out.push_back(i);
    return out;
}

TEST_F(WorldTest, BuffersGrowPastTheirInlineCapacityAndKeepEverything)
{
    Entity e = world->CreateEntity();
    auto text = world->AddBuffer<TextChar>(e);
    EXPECT_EQ(text.InlineCapacity(), 100);
    EXPECT_EQ(text.Capacity(), 100);
    // Add returns the index of the new element. The call with i = 100 is the first one that no
    // longer fits the inline room of 100.
    for (int i = 0; i < 150; ++i) EXPECT_EQ(text.Add(TextChar{i}), i);
    EXPECT_EQ(text.Length(), 150);
    EXPECT_GE(text.Capacity(), 150);
    EXPECT_EQ(Chars(text), Range(0, 150));

    // Another handle to the same buffer sees the same elements: no write-back needed.
    auto again = world->GetBuffer<TextChar>(e);
    again.Set(149, TextChar{-1});
    EXPECT_EQ(text[149].charInt, -1);

    text.RemoveAt(0);
    // The first removal left 149 elements at indices 0 to 148, so this drops the one overwritten
    // with -1 above. What stays is 1 to 148, which is Range(1, 149).
    text.RemoveAt(148); // the last one
    EXPECT_EQ(Chars(text), Range(1, 149));
    text.Clear();
    EXPECT_EQ(text.Length(), 0);
    text.Add(TextChar{'a'});
    EXPECT_EQ(Chars(text), std::vector<std::int32_t>{'a'});
}

TEST_F(WorldTest, BufferInlineCapacityDefaultsToWhatFitsIn128Bytes)
{
    Entity e = world->CreateEntity();
    // With two 8-byte doubles per Waypoint this is 128 / 16 = 8 elements.
    EXPECT_EQ(world->AddBuffer<Waypoint>(e).InlineCapacity(), 128 / static_cast<int>(sizeof(Waypoint)));
}

// Buffers of several entities share one storage; destroying one moves another's inline or
// grown buffer into its place.
TEST_F(WorldTest, BuffersOfOtherEntitiesSurviveDestroyAndRemove)
{
    Entity a = world->CreateEntity();
    Entity b = world->CreateEntity();
    Entity c = world->CreateEntity();
    Entity d = world->CreateEntity();
    auto fill = [&](Entity e, int from, int to) {
        auto buffer = world->AddBuffer<TextChar>(e);
        for (int i = from; i < to; ++i) buffer.Add(TextChar{i});
    };
    fill(a, 0, 5);
    // 150 elements against an inline capacity of 100; d gets 120 below. The set therefore mixes
    // inline buffers (a, c) with grown ones (b, d).
    fill(b, 100, 250); // grown
    fill(c, 300, 305);
    fill(d, 400, 520); // grown
    world->DestroyEntity(a);
    world->RemoveComponent<TextChar>(b);
    EXPECT_FALSE(world->HasComponent<TextChar>(b));
    EXPECT_EQ(Chars(world->GetBuffer<TextChar>(c)), Range(300, 305));
    EXPECT_EQ(Chars(world->GetBuffer<TextChar>(d)), Range(400, 520));
    // Appending after the moves shows that c's buffer can still be written, not just read.
    world->GetBuffer<TextChar>(c).Add(TextChar{305});
    EXPECT_EQ(Chars(world->GetBuffer<TextChar>(c)), Range(300, 306));
}

TEST_F(WorldTest, TypedAndUntypedBuffersAgree)
{
    const auto& waypoint = Type<Waypoint>();
    const auto* x = waypoint.FindDeclaredField("x");
    Entity e = world->CreateEntity();
    Ecs::UntypedBuffer untyped = world->AddBuffer(e, waypoint);
    EXPECT_TRUE(world->HasComponent<Waypoint>(e));
    for (int i = 0; i < 20; ++i) {
        Value item = waypoint.CreateInstance();
        x->SetValue(item, Value(double(i)));
        untyped.Add(item);
    }
    auto typed = world->GetBuffer<Waypoint>(e);
    // Stops the test on a wrong length, since the lines below index up to 19.
    ASSERT_EQ(typed.Length(), 20);
    EXPECT_EQ(typed[19].x, 19.0);
    typed.Set(3, Waypoint{-3, 0});
    EXPECT_EQ(x->GetValue(untyped.Get(3)).As<double>(), -3.0);
    // Writes straight into the storage of element 4 through the field description; the typed
    // handle must see it without a Set.
    x->Set(untyped.ElementAddress(4), Value(44.0));
    EXPECT_EQ(typed[4].x, 44.0);
    EXPECT_EQ(&untyped.ElementType(), &waypoint);
    // An element of another type is refused, and so is a typed handle whose element type differs
    // from the buffer's. The length check below shows that the refused Add appended nothing.
    EXPECT_THROW(untyped.Add(world->registry().Box(Position{})), EcsError);
    EXPECT_THROW(Ecs::DynamicBuffer<TextChar>{untyped}, EcsError);
    EXPECT_EQ(typed.Length(), 20);
}

TEST_F(WorldTest, BufferHandlesCheckEveryAccess)
{
    Entity e = world->CreateEntity();
    auto buffer = world->AddBuffer<TextChar>(e);
    buffer.Add(TextChar{1});
    buffer.Add(TextChar{2});

    // The buffer holds two elements, so 0 and 1 are the valid indices and 2 is the first one past
    // the end.
    const std::vector<std::pair<const char*, std::function<void()>>> outOfRange{
        {"get -1", [&] { buffer.Get(-1); }},
        {"get length", [&] { buffer.Get(2); }},
        {"set length", [&] { buffer.Set(2, TextChar{}); }},
        {"remove length", [&] { buffer.RemoveAt(2); }},
        {"untyped get", [&] { buffer.AsUntyped().Get(5); }},
    };
    for (const auto& [name, op] : outOfRange) EXPECT_THROW(op(), EcsError) << name;
    EXPECT_EQ(Chars(buffer), (std::vector<std::int32_t>{1, 2}));

    world->DestroyEntity(e);
    // The new entity takes the freed index under a new version. The old handle must be refused
    // rather than reach the new entity's buffer, which still holds just 9 at the end.
    Entity sameIndex = world->CreateEntity();
    world->AddBuffer<TextChar>(sameIndex).Add(TextChar{9});
    EXPECT_FALSE(buffer.IsValid());
    EXPECT_THROW(buffer.Length(), EcsError);
    EXPECT_THROW(buffer.Add(TextChar{3}), EcsError);
    EXPECT_EQ(Chars(world->GetBuffer<TextChar>(sameIndex)), std::vector<std::int32_t>{9});
    EXPECT_THROW(Ecs::DynamicBuffer<TextChar>().Length(), EcsError);
}

// Appending one of the buffer's own elements while the buffer moves to a larger allocation.
TEST_F(WorldTest, AppendingAnOwnElementWhileGrowing)
{
    Entity e = world->CreateEntity();
    Ecs::UntypedBuffer buffer = world->AddBuffer(e, Type<TextChar>());
    for (int i = 0; i < 100; ++i) {
        TextChar c{i + 1000};
        buffer.AddRaw(&c);
    }
    // Precondition of the test: the buffer is exactly full at 100 elements, so the next append has
    // to grow it.
    ASSERT_EQ(buffer.Length(), buffer.Capacity());
    // The source pointer lies in the storage that growth replaces, so the element must be read
    // before that storage is released. Element 7 holds 7 + 1000 = 1007, which must turn up at
    // index 100.
    buffer.AddRaw(buffer.ElementAddress(7));
    EXPECT_EQ(world->GetBuffer<TextChar>(e)[100].charInt, 1007);
}

} // namespace
} // namespace EcsTest
