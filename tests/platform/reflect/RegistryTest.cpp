/*
 * Exercises the registry that describes C++ types at run time, along with the boxed values used to
 * reach their members. Types are registered first; afterwards descriptions are looked up by C++
 * type or name and used to read and set fields, call methods and create instances. Much depends on
 * addresses and lifetimes: objects are reached through a second base, records are handled as raw
 * memory, and a box may either borrow an object or share its ownership. Names of member types and
 * bases are resolved when asked for, so registration order may vary.
 */
#include "platform/reflect/Registry.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

using Reflect::Kind;
using Reflect::Value;

namespace {

// No member has the value 0 and the declaration order is not the numeric order, so neither can be
// assumed by code that handles enums.
enum class Level : std::uint8_t { Low = 3, High = 1 };

// With the usual alignment, id starts at byte 8 and not 4, since it follows a four-byte float.
// Offsets therefore cannot be found by adding up sizes.
struct Position {
    float x;
    std::int64_t id;
    Level level;
    bool alive;
};

struct Outer {
    struct Inner {
        int a;
    };
};

// An object reached through its second base, so the address must be adjusted.
struct Named {
    virtual ~Named() = default;
    std::string name = "n";
};
struct Counted {
    virtual ~Counted() = default;
    int count = 1;
};
// Counted is the second base, so its part of the object does not start where Both starts. Casting
// an untyped pointer without adjusting it would read the wrong memory.
struct Both : Named, Counted {
    double weight = 2.5;
    std::vector<int> marks{1, 2};
    Position where{};
    int Sum(int a, int b) const { return a + b + count; }
    static inline int made = 0;
};

// Declared but not yet defined when Earlier uses it, which is enough for a pointer member.
struct Later;
struct Earlier {
    Later* next = nullptr;
};
struct Later {
    int value = 4;
};

void RegisterSample(Reflect::Registry& r)
{
    r.Enum<Level>("Sample.Level").Value("Low", Level::Low).Value("High", Level::High);
    r.Record<Position>("Sample.Position", Kind::ComponentRecord)
        .Field("x", &Position::x)
        .Field("id", &Position::id)
        .Field("level", &Position::level)
        .Field("alive", &Position::alive);
    r.Record<Outer::Inner>("Sample.Outer+Inner", Kind::BufferElement).Field("a", &Outer::Inner::a);
    // Counted is an ordinary C++ base, but it is described as an interface and attached with
    // Implements, which keeps it out of the base class chain.
    r.Interface<Counted>("Sample.ICounted").Field("count", &Counted::count);
    r.Class<Named>("Sample.Named").Field("name", &Named::name);
    r.Class<Both>("Sample.Both")
        .Base<Named>()
        .Implements<Counted>()
        .Field("weight", &Both::weight)
        .Field("marks", &Both::marks)
        .Field("where", &Both::where)
        .StaticField("made", &Both::made)
        .Method("Sum", &Both::Sum);
}

TEST(Registry, RecordsKnowSizeOffsetsAndAccessRawMemory)
{
    Reflect::Registry r;
    RegisterSample(r);
    const auto& type = r.Get<Position>();
    EXPECT_EQ(type.kind, Kind::ComponentRecord);
    EXPECT_EQ(type.size, sizeof(Position));
    EXPECT_EQ(type.FindDeclaredField("id")->offset, offsetof(Position, id));
    EXPECT_EQ(type.FindDeclaredField("alive")->offset, offsetof(Position, alive));
    std::vector<std::string> names;
    for (const auto& f : type.fields) names.push_back(f->name + ":" + f->DeclaredType()->fullName);
    EXPECT_EQ(names, (std::vector<std::string>{"x:System.Single", "id:System.Int64", "level:Sample.Level", "alive:System.Boolean"}));

    // The buffer needs the alignment of Position because fields are accessed at their real
    // offsets. Its content is indeterminate until ZeroRecord runs, so that call must come first.
    alignas(Position) std::byte raw[sizeof(Position)];
    type.ZeroRecord(raw);
    // 2^33 needs more than 32 bits, so a truncated store would be noticed.
    type.FindDeclaredField("id")->Set(raw, Value(std::int64_t{1} << 33));
    type.FindDeclaredField("level")->Set(raw, r.Box(Level::High));
    type.FindDeclaredField("x")->Set(raw, Value(2)); // int widens to float
    Position p;
    std::memcpy(&p, raw, sizeof p);
    EXPECT_EQ(p.id, std::int64_t{1} << 33);
    EXPECT_EQ(p.level, Level::High);
    EXPECT_EQ(p.x, 2.0f);
    EXPECT_FALSE(p.alive);
    // The field is boxed as its enum type rather than as a number, which is why the text is the
    // member name.
    EXPECT_EQ(type.FindDeclaredField("level")->Get(raw).ToString(), "High");

    // Values of the wrong type are refused and leave the memory alone.
    EXPECT_THROW(type.FindDeclaredField("alive")->Set(raw, Value(1)), Reflect::InvalidCastError);
    EXPECT_THROW(type.FindDeclaredField("id")->Set(raw, Value(1.0)), Reflect::InvalidCastError);
    EXPECT_THROW(type.FindDeclaredField("level")->Set(raw, Value(1)), Reflect::InvalidCastError);
    // Reading a box is stricter than setting a field: a float is not widened to double here.
    EXPECT_THROW(type.FindDeclaredField("x")->Get(raw).As<double>(), Reflect::InvalidCastError);
}

TEST(Registry, CreatedRecordIsAllZero)
{
    Reflect::Registry r;
    RegisterSample(r);
    Value v = r.Get<Position>().CreateInstance();
    ASSERT_TRUE(v.IsRecord());
    // The loop runs over the whole record, including the padding between fields.
    for (std::byte b : v.AsRecord()->bytes) EXPECT_EQ(b, std::byte{0});
    EXPECT_EQ(r.Get<Level>().CreateInstance().AsEnumValue()->value, 0);
    EXPECT_EQ(r.Get<int>().CreateInstance(), Value(0));
    // A created string is an empty text and not a null value.
    EXPECT_EQ(r.Get<std::string>().CreateInstance(), Value(""));
}

TEST(Registry, NamesOfNestedAndGenericTypes)
{
    Reflect::Registry r;
    RegisterSample(r);
    const auto& inner = r.Get<Outer::Inner>();
    // The part after the plus sign becomes the name and the part before the last dot the
    // namespace, so Outer belongs to neither.
    EXPECT_EQ(inner.name, "Inner");
    EXPECT_EQ(inner.namespaceName, "Sample");
    EXPECT_TRUE(inner.IsNested());
    EXPECT_EQ(inner.DeclaringType(), nullptr); // Sample.Outer is not described
    EXPECT_EQ(r.Get<std::vector<int>>().fullName, "System.Collections.Generic.List`1[System.Int32]");
    EXPECT_EQ(r.FindByFullName("System.Int64"), &r.Get<long long>());
    // Relies on long being 64 bits wide on the platform; it then shares one description with the
    // other 64-bit signed type.
    EXPECT_EQ(&r.Get<long>(), &r.Get<std::int64_t>());
}

TEST(Registry, ObjectsAreTypedByTheirDynamicClassAndReachedThroughAnyBase)
{
    Reflect::Registry r;
    RegisterSample(r);
    Both both;
    Counted& counted = both;
    // The box borrows the local object and does not own it, so both has to outlive ref. Although
    // the argument is a Counted&, the box records the dynamic class Both.
    Value ref = r.Ref(counted);
    ASSERT_EQ(ref.Description(), &r.Get<Both>());
    EXPECT_EQ(ref.As<Both*>(), &both);
    EXPECT_EQ(ref.As<Counted*>(), &counted);
    EXPECT_EQ(ref.As<Named*>(), static_cast<Named*>(&both));
    EXPECT_THROW(ref.As<Position*>(), Reflect::InvalidCastError);

    const auto& type = r.Get<Both>();
    EXPECT_TRUE(r.Get<Counted>().IsAssignableFrom(type));
    EXPECT_TRUE(r.Get<Named>().IsAssignableFrom(type));
    EXPECT_TRUE(r.ObjectType().IsAssignableFrom(r.Get<Counted>()));
    EXPECT_FALSE(type.IsAssignableFrom(r.Get<Named>()));

    // A field declared on the interface, reached through the object.
    r.Get<Counted>().FindDeclaredField("count")->GetValue(ref);
    EXPECT_EQ(type.FindInstanceField("count"), nullptr); // interfaces are not base classes
    EXPECT_EQ(r.Get<Counted>().FindDeclaredField("count")->GetValue(ref).As<int>(), 1);
    type.FindInstanceField("name")->SetValue(ref, Value("both"));
    EXPECT_EQ(both.name, "both");

    // Object fields give references into the object; records give copies.
    Value marks = type.FindDeclaredField("marks")->GetValue(ref);
    // The push reaches the original list because the box refers to the field inside both.
    marks.As<std::vector<int>*>()->push_back(3);
    EXPECT_EQ(both.marks.size(), 3u);
    Value where = type.FindDeclaredField("where")->GetValue(ref);
    ASSERT_TRUE(where.IsRecord());

    std::vector<Value> args{Value(2), Value(3)};
    // 2 + 3 plus the object's count of 1 gives 6, which shows that the call ran on this object.
    EXPECT_EQ(type.FindDeclaredMethods("Sum").front()->InvokeOn(ref, args).As<int>(), 6);
    EXPECT_THROW(type.FindDeclaredMethods("Sum").front()->InvokeOn(ref, std::vector<Value>{Value(1)}),
                 Reflect::InvalidOperationError);
    EXPECT_THROW(type.FindDeclaredMethods("Sum").front()->InvokeOn(Value(), args), Reflect::NullReferenceError);

    // A static field belongs to no object, so the target pointer is null.
    type.FindDeclaredField("made")->Set(nullptr, Value(5));
    EXPECT_EQ(Both::made, 5);
}

// A class whose described base is its second C++ base, and whose base's base is not described.
struct Padding {
    virtual ~Padding() = default;
    long long pad = 0;
};
// Padding comes first, so the Both part lies at a later address than the start of Tagged.
struct Tagged : Padding, Both {};

TEST(Registry, BaseClassChainsAreFollowedByCppTypeEvenPastUndescribedBases)
{
    Reflect::Registry r;
    r.Class<Tagged>("Sample.Tagged").Base<Both>(); // Both itself is not described here
    const auto& type = r.Get<Tagged>();
    Tagged tagged;
    EXPECT_TRUE(type.IsOrDerivesFrom(typeid(Tagged)));
    EXPECT_TRUE(type.IsOrDerivesFrom(typeid(Both)));
    EXPECT_FALSE(type.IsOrDerivesFrom(typeid(Named))); // beyond the undescribed Both
    EXPECT_FALSE(type.IsOrDerivesFrom(typeid(Padding))); // a C++ base, not the described one
    EXPECT_EQ(type.UpcastToBase(&tagged, typeid(Both)), static_cast<Both*>(&tagged));
    // Comparing with the unadjusted address proves that the upcast really moved the pointer.
    EXPECT_NE(type.UpcastToBase(&tagged, typeid(Both)), static_cast<void*>(&tagged));
    // A base that cannot be reached through the descriptions gives null, not an unadjusted
    // pointer.
    EXPECT_EQ(type.UpcastToBase(&tagged, typeid(Named)), nullptr);
    EXPECT_EQ(type.UpcastToBase(nullptr, typeid(Both)), nullptr);

    // The type reference taken earlier stays valid while more types are added, and it sees the
    // longer chain at once, because the chain is followed on each query.
    RegisterSample(r); // now Both and its base Named are described
    EXPECT_TRUE(type.IsOrDerivesFrom(typeid(Named)));
    EXPECT_EQ(type.UpcastToBase(&tagged, typeid(Named)), static_cast<Named*>(&tagged));
}

TEST(Registry, MembersReachedThroughAnOwnedObjectKeepItAlive)
{
    Reflect::Registry r;
    RegisterSample(r);
    const auto& type = r.Get<Both>();
    Value marks;
    {
        // The box made by CreateInstance owns the object. Reading marks from it has to share that
        // ownership, or the list would be destroyed when owner leaves this scope.
        Value owner = type.CreateInstance();
        owner.As<Both*>()->marks.push_back(7);
        marks = type.FindDeclaredField("marks")->GetValue(owner);
    }
    // The object the list lives in is gone from every box but this one.
    auto* list = marks.As<std::vector<int>*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(*list, (std::vector<int>{1, 2, 7}));
}

TEST(Registry, MembersMayNameTypesRegisteredLater)
{
    Reflect::Registry r;
    r.Class<Earlier>("Sample.Earlier").Field("next", &Earlier::next);
    const auto* field = r.Get<Earlier>().FindDeclaredField("next");
    // Later is not described yet, so the lookup gives null instead of failing. The same field
    // object finds the type once it is registered, with no need to describe Earlier again.
    EXPECT_EQ(field->DeclaredType(), nullptr);
    r.Class<Later>("Sample.Later").Field("value", &Later::value);
    EXPECT_EQ(field->DeclaredType(), &r.Get<Later>());
    EXPECT_TRUE(field->holdsReference);

    Later later;
    Earlier earlier;
    Value ref = r.Ref(earlier);
    field->SetValue(ref, r.Ref(later));
    EXPECT_EQ(earlier.next, &later);
    // An empty Value stands for null and clears the pointer.
    field->SetValue(ref, Value());
    EXPECT_EQ(earlier.next, nullptr);
}

TEST(Registry, DefinitionOrderDuplicatesAndSeparateRegistries)
{
    // Each registry keeps its own descriptions, so the same C++ type can have different fields in
    // the two.
    Reflect::Registry oldTypes;
    Reflect::Registry newTypes;
    oldTypes.Record<Position>("Sample.Position");
    newTypes.Enum<Level>("Sample.Level");
    newTypes.Record<Position>("Sample.Position", Kind::ComponentRecord).Field("x", &Position::x);
    EXPECT_TRUE(oldTypes.Get<Position>().fields.empty());
    EXPECT_EQ(newTypes.Get<Position>().fields.size(), 1u);
    EXPECT_EQ(oldTypes.Find<Level>(), nullptr);
    // Only the two types registered here are counted, in the order of their registration; the
    // float used by field x is not among them.
    ASSERT_EQ(newTypes.OwnModule().Types().size(), 2u);
    EXPECT_EQ(newTypes.OwnModule().Types()[0]->fullName, "Sample.Level");
    // A C++ type can be described once per registry, and a different name does not get round that.
    EXPECT_THROW(newTypes.Record<Position>("Sample.Again"), Reflect::InvalidOperationError);
}

TEST(Registry, ConstructorsAndFactories)
{
    struct Pair {
        Pair() = default;
        Pair(int a, std::string b) : a(a), b(std::move(b)) {}
        int a = 0;
        std::string b;
    };
    Reflect::Registry r;
    r.Class<Pair>("Sample.Pair").Constructor<int, std::string>().Field("a", &Pair::a).Field("b", &Pair::b);
    const auto& type = r.Get<Pair>();
    // The arguments are matched by position and type to the registered constructor, so the
    // reversed pair further down is refused.
    Value made = type.CreateInstance(std::vector<Value>{Value(4), Value("x")});
    EXPECT_EQ(made.As<Pair*>()->a, 4);
    EXPECT_EQ(made.As<Pair*>()->b, "x");
    EXPECT_EQ(type.CreateInstance().As<Pair*>()->a, 0);
    // The created object is owned by the box and can be kept beyond it.
    auto kept = made.As<std::shared_ptr<Pair>>();
    // Emptying the box gives up its share, which leaves kept as the sole owner and explains the
    // count of 1.
    made = Value();
    EXPECT_EQ(kept->b, "x");
    EXPECT_EQ(kept.use_count(), 1);
    EXPECT_THROW(type.CreateInstance(std::vector<Value>{Value("x"), Value(4)}), Reflect::InvalidOperationError);
    EXPECT_THROW(r.Get<Counted>().CreateInstance(), Reflect::InvalidOperationError);
}

} // namespace
