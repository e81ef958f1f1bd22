/*
 * Exercises the reflection utilities against the fixture types: type scans and name lookups,
 * creation, member access, calls, attributes and description texts. Every test builds its own
 * registry and fills it through RegisterFixture, then passes descriptions, or values made by
 * registry.Ref, to the utilities. Functions that scan for types or modules are given that registry
 * explicitly. Expected lists follow registration order, so moving a registration can change
 * results here. The objects' static members lie outside the registry and are restored by the tests
 * that change them.
 */
#include "HalvornTools/Reflection/ReflectionUtils.h"

#include "ReflectionFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

using HalvornTools::ReflectionUtils;
using Reflect::Value;
using namespace Fixture;

namespace {

// Registered by the module test alone, so the shared fixture does not contain it.
struct PluginDummy {};

class ReflectionUtilsTest : public ::testing::Test {
protected:
    // A fresh registry per test lets single tests add types or modules without affecting the
    // others.
    ReflectionUtilsTest() { RegisterFixture(registry); }

    // Yields the address of the registered description. A type has one description per registry,
    // so the tests compare types by pointer.
    template <class T> const Reflect::TypeDescription* T_() const { return &registry.Get<T>(); }

    std::vector<std::string> Names(const std::vector<ReflectionUtils::Type>& types) const
    {
        std::vector<std::string> out;
        for (auto t : types) out.push_back(t->fullName);
        return out;
    }

    Reflect::Registry registry;
};

TEST_F(ReflectionUtilsTest, DerivedTypesAreInDefinitionOrderWithAbstractOnesAndWithoutTheBase)
{
    // The scan covers indirect subclasses, such as CarMoney below MoneyController, and leaves out
    // Controller itself. The order is that of registration, not of depth or name.
    auto derived = Names(ReflectionUtils::GetAllDerivedTypes<Controller>(registry));
    EXPECT_EQ(derived, (std::vector<std::string>{"Fixture.PlayerController", "Fixture.MoneyController", "Fixture.CarMoney",
                                                 "Fixture.GameTimeController", "Fixture.CarTime",
                                                 "Fixture.ChestController"}));

    // Interfaces that extend the base and classes implementing it through a base class.
    EXPECT_EQ(Names(ReflectionUtils::GetAllDerivedTypes<IGreeter>(registry)),
              (std::vector<std::string>{"Fixture.ILoudGreeter", "Fixture.Car", "Fixture.LoudCar"}));
}

TEST_F(ReflectionUtilsTest, CreatableControllersDropAbstractClassesInterfacesAndOpenGenerics)
{
    std::vector<std::string> creatable;
    // Of the six derived types, MoneyController and GameTimeController are abstract and drop out,
    // which leaves four.
    for (auto t : ReflectionUtils::GetAllDerivedTypes<Controller>(registry))
        if (ReflectionUtils::CanCreateInstance(t)) creatable.push_back(t->name);
    EXPECT_EQ(creatable, (std::vector<std::string>{"PlayerController", "CarMoney", "CarTime", "ChestController"}));
    EXPECT_FALSE(ReflectionUtils::CanCreateInstance(T_<IGreeter>()));
    EXPECT_FALSE(ReflectionUtils::CanCreateInstance(T_<Reflect::Open<ViewController>>()));
    // A null type is answered with false and does not throw.
    EXPECT_FALSE(ReflectionUtils::CanCreateInstance(nullptr));
}

TEST_F(ReflectionUtilsTest, OpenGenericBaseMatchesEverySubclassClosedOverItself)
{
    auto open = T_<Reflect::Open<ViewController>>();
    // The open definition matches any closed form in the base chain. The constructed bases are
    // registered too, but the scan does not list them.
    EXPECT_EQ(Names(ReflectionUtils::GetAllDerivedTypes(open, registry)),
              (std::vector<std::string>{"Fixture.ShopView", "Fixture.MapView"}));
    // Through the non-generic base the open definition itself is listed too.
    EXPECT_EQ(Names(ReflectionUtils::GetAllDerivedTypes<ViewControllerBase>(registry)),
              (std::vector<std::string>{"Fixture.ViewController`1", "Fixture.ShopView", "Fixture.MapView"}));
    // A constructed base matches only classes with exactly it in their chain.
    auto closed = T_<ViewController<ShopView>>();
    // The full name of a constructed type is its definition's name followed by the arguments in
    // square brackets.
    EXPECT_EQ(closed->fullName, "Fixture.ViewController`1[Fixture.ShopView]");
    EXPECT_EQ(Names(ReflectionUtils::GetAllDerivedTypes(closed, registry)), (std::vector<std::string>{"Fixture.ShopView"}));
    // A generic interface definition matches its implementers.
    EXPECT_TRUE(ReflectionUtils::IsAssignableFromAllowingGenerics(T_<Reflect::Open<IHandler>>(), T_<IntHandler>()));
    EXPECT_FALSE(ReflectionUtils::IsAssignableFromAllowingGenerics(T_<Reflect::Open<IHandler>>(), T_<Car>()));
}

TEST_F(ReflectionUtilsTest, StaticEnsureInstanceOfTheGenericBaseIsReachedFromTheSubclass)
{
    // ShopView declares no members of its own, so this call has to find the static method on its
    // constructed base. The returned pointer is described as ShopView, the type the template was
    // closed over.
    Value made = ReflectionUtils::CallStaticMethod(T_<ShopView>(), "EnsureInstance");
    ASSERT_TRUE(made.IsObject());
    EXPECT_EQ(made.Description(), T_<ShopView>());
    EXPECT_EQ(made.As<ShopView*>(), ViewController<ShopView>::instance);
    // A second call must return the same object and leave the creation counter at 1.
    EXPECT_EQ(ReflectionUtils::CallStaticMethod(T_<ShopView>(), "EnsureInstance").As<ShopView*>(), made.As<ShopView*>());
    EXPECT_EQ(ViewController<ShopView>::created, 1);
    EXPECT_EQ(ReflectionUtils::GetStaticField(T_<ShopView>(), "instance").As<ShopView*>(), made.As<ShopView*>());

    try {
        // The expected message uses the short type name, not the full one. FAIL() catches the case
        // where nothing is thrown.
        ReflectionUtils::CallStaticMethod(T_<MapView>(), "Missing");
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "static method Missing not found in MapView");
    }
    // The lookup goes by name and does not let argument types decide, so the int argument fails to
    // single out the int overload.
    EXPECT_THROW(ReflectionUtils::CallStaticMethod(T_<Car>(), "Twice", std::vector<Value>{Value(1)}),
                 Reflect::AmbiguousMatchError);
    EXPECT_EQ(ReflectionUtils::CallStaticMethod(T_<Car>(), "Count", std::vector<Value>{Value(2), Value(3)}).As<int>(), 5);
}

TEST_F(ReflectionUtilsTest, TypeByNameLastMatchWinsAndFullNamesNeedNamespaceAndPlus)
{
    // The first flag widens the search to all modules and the second demands a full name. Two
    // records are called Item, and the one registered last wins.
    EXPECT_EQ(ReflectionUtils::GetTypeByName("Item", false, false, registry), T_<Beta::Item>());
    EXPECT_EQ(ReflectionUtils::GetTypeByName("Item", false, true, registry), nullptr);
    EXPECT_EQ(ReflectionUtils::GetTypeByName("Fixture.Alpha.Item", false, true, registry), T_<Alpha::Item>());
    EXPECT_EQ(ReflectionUtils::GetTypeByName("Fixture.ChestController+Chest", false, true, registry),
              T_<ChestController::Chest>());
    // A nested type is joined to its owner by a plus sign in its full name, so the dotted form
    // finds nothing. FullNameInCode, tested below, produces that dotted form for source text.
    EXPECT_EQ(ReflectionUtils::GetTypeByName("Fixture.ChestController.Chest", false, true, registry), nullptr);
    EXPECT_EQ(ReflectionUtils::GetTypeByName("Chest", false, false, registry), T_<ChestController::Chest>());
    // Primitives live in another module: only an all-modules scan finds them.
    EXPECT_EQ(ReflectionUtils::GetTypeByName("System.Int32", false, true, registry), nullptr);
    EXPECT_EQ(ReflectionUtils::GetTypeByName("System.Int32", true, true, registry), T_<int>());
    EXPECT_TRUE(ReflectionUtils::DoesClassExist("System.String", registry));
    EXPECT_EQ(ReflectionUtils::FullNameInCode(T_<ChestController::Chest>()), "Fixture.ChestController.Chest");
    EXPECT_EQ(T_<ChestController::Chest>()->namespaceName, "Fixture");
}

TEST_F(ReflectionUtilsTest, DoesClassExistInOwnModule)
{
    // An absent or empty name is simply not found. The short name "Car" fails because a full name
    // is required, and System.Int32 fails because it belongs to another module.
    EXPECT_FALSE(ReflectionUtils::DoesClassExistInOwnModule(std::nullopt, registry));
    EXPECT_FALSE(ReflectionUtils::DoesClassExistInOwnModule(std::string(), registry));
    EXPECT_FALSE(ReflectionUtils::DoesClassExistInOwnModule(std::string("Car"), registry));
    EXPECT_FALSE(ReflectionUtils::DoesClassExistInOwnModule(std::string("System.Int32"), registry));
    EXPECT_TRUE(ReflectionUtils::DoesClassExistInOwnModule(std::string("Fixture.Car"), registry));
}

TEST_F(ReflectionUtilsTest, TryParseEnumTakesExactlyADeclaredName)
{
    struct Case {
        std::optional<std::string> text;
        bool parsed;
        std::int64_t value;
    };
    // Numbers, lists of names, surrounding spaces and another letter case are all refused. Happy
    // is a valid name with value 0, so success cannot be judged from the value.
    const Case cases[] = {{"Angry", true, -2}, {"Happy", true, 0}, {"Calm", true, 5}, {"calm", false, 0},
                          {"5", false, 0},     {"-2", false, 0},   {"Calm, Angry", false, 0}, {" Calm", false, 0},
                          {"", false, 0},      {std::nullopt, false, 0}};
    for (const auto& c : cases) {
        // Starting from a non-null value shows that a failed parse overwrites the output with null
        // and does not leave it alone.
        Value parsed = Value(1);
        bool ok = ReflectionUtils::TryParseEnum(c.text, T_<Mood>(), parsed);
        EXPECT_EQ(ok, c.parsed) << c.text.value_or("<null>");
        if (c.parsed) {
            EXPECT_EQ(parsed.As<Mood>(), static_cast<Mood>(c.value));
        } else {
            EXPECT_TRUE(parsed.IsNull()) << c.text.value_or("<null>");
        }
    }
}

TEST_F(ReflectionUtilsTest, CanBeIdentifier)
{
    struct Case {
        std::optional<std::string> text;
        bool expected;
    };
    // The first character must be a letter or an underscore, and letters of any of the scripts
    // tried here count. Digits may follow, including those of other scripts: "x٣" passes while
    // "٣x" fails, just as "1x" does.
    const Case cases[] = {{std::nullopt, false}, {"", false},      {"_", true},    {"_x1", true},  {"x", true},
                          {"1x", false},         {"a b", false},   {"a-b", false}, {"é", true},    {"жук1", true},
                          {"名前", true},        {"x٣", true},     {"٣x", false},  {"a.b", false}, {"a\tb", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ReflectionUtils::CanBeIdentifier(c.text), c.expected) << c.text.value_or("<null>");
}

TEST_F(ReflectionUtilsTest, NameWithBaseTypesEndsWithASeparator)
{
    // Each type in the chain adds its full name and a separator, so the text also ends with one.
    // The root object type is left out, which is why asking for it directly gives an empty text.
    EXPECT_EQ(ReflectionUtils::GetNameWithBaseTypes(T_<C>()), "Fixture.C : Fixture.B : ");
    // Records have System.ValueType as their base and enums have System.Enum above that, without
    // the fixture registering either base.
    EXPECT_EQ(ReflectionUtils::GetNameWithBaseTypes(T_<Sized>()), "Fixture.Sized : System.ValueType : ");
    EXPECT_EQ(ReflectionUtils::GetNameWithBaseTypes(T_<Mood>()), "Fixture.Mood : System.Enum : System.ValueType : ");
    EXPECT_EQ(ReflectionUtils::GetNameWithBaseTypes(&registry.ObjectType()), "");
    EXPECT_EQ(ReflectionUtils::GetNameWithBaseTypes(nullptr), "");
}

TEST_F(ReflectionUtilsTest, IsStructTakesEveryValueTypeButPrimitivesEnumsAndDecimal)
{
    struct Case {
        ReflectionUtils::Type type;
        bool isStruct;
    };
    // Void counts as a struct because it is a value type that is neither a primitive nor an enum.
    // Decimal is excluded by name in the rule, together with the primitives. Null is answered with
    // false.
    const Case cases[] = {{T_<Sized>(), true},          {T_<ChestController::Chest>(), true},
                          {&registry.VoidType(), true}, {T_<int>(), false},
                          {T_<Mood>(), false},          {T_<Reflect::Decimal>(), false},
                          {T_<std::string>(), false},   {T_<Car>(), false},
                          {T_<IGreeter>(), false},      {nullptr, false}};
    for (const auto& c : cases)
        EXPECT_EQ(ReflectionUtils::IsStruct(c.type), c.isStruct) << (c.type ? c.type->fullName : "null");
    EXPECT_TRUE(ReflectionUtils::IsPrimitiveOrDecimal(T_<Reflect::Decimal>()));
    EXPECT_FALSE(ReflectionUtils::IsPrimitiveOrDecimal(&registry.VoidType()));
}

TEST_F(ReflectionUtilsTest, FieldOfATemporaryOwnerCanBeUsedAfterwards)
{
    struct Holder {
        std::vector<int> marks{1, 2, 3};
    };
    registry.Class<Holder>("Fixture.Holder").Field("marks", &Holder::marks);
    // The created Holder sits in a temporary that ends with this statement. The field is read as a
    // pointer into that object, so the returned Value has to keep the owner alive for the lines
    // below.
    Value marks = ReflectionUtils::GetField<Value>(ReflectionUtils::CreateInstance(T_<Holder>()), "marks");
    ASSERT_NE(marks.As<std::vector<int>*>(), nullptr);
    EXPECT_EQ(marks.As<std::vector<int>*>()->size(), 3u);
}

TEST_F(ReflectionUtilsTest, GetPropertyOfIntIsExact)
{
    Car car;
    Value ref = registry.Ref(car);
    EXPECT_EQ(ReflectionUtils::GetProperty<std::int64_t>(ref, "Length"), 3);
    // Reads do not convert: Length is a 64-bit integer, and asking for int throws even though 3
    // would fit.
    EXPECT_THROW(ReflectionUtils::GetProperty<int>(ref, "Length"), Reflect::InvalidCastError);
    // An absent nullable value is null, which reads as the default.
    EXPECT_EQ(ReflectionUtils::GetProperty<int>(ref, "Bonus"), 0);
    // With a value present, Bonus behaves like any 64-bit property, so the int request that
    // returned 0 a moment ago now throws.
    car.bonus = 4;
    EXPECT_THROW(ReflectionUtils::GetProperty<int>(ref, "Bonus"), Reflect::InvalidCastError);
    EXPECT_EQ(ReflectionUtils::GetProperty<std::string>(ref, "Name"), "car");
    // A property without setter cannot be written; a missing one is a missing object.
    EXPECT_THROW(ReflectionUtils::SetProperty(ref, "Length", std::int64_t{9}), Reflect::InvalidOperationError);
    EXPECT_THROW(ReflectionUtils::SetProperty(ref, "Nope", 1), Reflect::NullReferenceError);
    // The setter of Name is registered as private, and the write still goes through.
    ReflectionUtils::SetProperty(ref, "Name", std::string("bus"));
    EXPECT_EQ(car.name, "bus");
    // Literals and views are texts too.
    ReflectionUtils::SetProperty(ref, "Name", "van");
    EXPECT_EQ(car.name, "van");
    ReflectionUtils::SetField(ref, "name", std::string_view("cab"));
    EXPECT_EQ(car.name, "cab");
    // The private static field is written from a literal. It is shared by the whole process, so
    // the old text is put back at the end.
    ReflectionUtils::SetStaticField(T_<Config>(), "title", "new");
    EXPECT_EQ(Config::title, "new");
    Config::title = "cfg";
}

TEST_F(ReflectionUtilsTest, StaticFieldLookupWalksTheBaseChain)
{
    auto derived = T_<DerivedConfig>();
    // The last argument turns the exception for an unknown name into a null value.
    EXPECT_TRUE(ReflectionUtils::GetStaticField(derived, "nope", false).IsNull());
    try {
        ReflectionUtils::GetStaticField(derived, "nope");
        FAIL();
    } catch (const std::exception& e) {
        // The message names the type the search began with, not the base where it ended.
        EXPECT_STREQ(e.what(), "DerivedConfig has no static field or property with name nope");
    }
    EXPECT_EQ(ReflectionUtils::GetStaticField<int>(derived, "count"), 4);
    // The property fallback, and a private static of the base found on the walk.
    EXPECT_EQ(ReflectionUtils::GetStaticField<int>(derived, "Version"), 9);
    EXPECT_EQ(ReflectionUtils::GetStaticField<std::string>(derived, "title"), "cfg");
    ReflectionUtils::SetStaticField(derived, "count", 6);
    EXPECT_EQ(Config::count, 6);
    // Restores the static, because a later test in the same process may expect 4.
    Config::count = 4;
    // Reading falls back to a property, but writing Version is reported like a missing field,
    // unlike the error SetProperty gives for a property without setter.
    EXPECT_THROW(ReflectionUtils::SetStaticField(derived, "Version", 1), Reflect::NullReferenceError);
}

TEST_F(ReflectionUtilsTest, CreateInstance)
{
    // A record comes back held by value, with every member zeroed. The typed overload below takes
    // the record out of its Value.
    Value chest = ReflectionUtils::CreateInstance(T_<ChestController::Chest>());
    ASSERT_TRUE(chest.IsRecord());
    auto typed = chest.As<ChestController::Chest>();
    EXPECT_EQ(typed.opened, 0);
    EXPECT_EQ(typed.progress, 0.0f);
    EXPECT_EQ(typed.mood, static_cast<Mood>(0));
    EXPECT_EQ(ReflectionUtils::CreateInstance<ChestController::Chest>(T_<ChestController::Chest>()).opened, 0);

    Value money = ReflectionUtils::CreateInstance(T_<CarMoney>());
    // A multiplier of 2 shows that the class's own initialisers ran.
    EXPECT_EQ(money.As<CarMoney*>()->multiplier, 2);
    // The result may be requested as a base pointer. An unrelated class is refused with a cast
    // error and does not yield null.
    EXPECT_NE(ReflectionUtils::CreateInstance<MoneyController*>(T_<CarMoney>()), nullptr);
    EXPECT_THROW(ReflectionUtils::CreateInstance<Car*>(T_<CarMoney>()), Reflect::InvalidCastError);
    // Abstract classes, interfaces and argument lists that match no constructor share one error
    // type.
    EXPECT_THROW(ReflectionUtils::CreateInstance(T_<MoneyController>()), Reflect::InvalidOperationError);
    EXPECT_THROW(ReflectionUtils::CreateInstance(T_<IGreeter>()), Reflect::InvalidOperationError);
    EXPECT_THROW(ReflectionUtils::CreateInstance(T_<CarMoney>(), std::vector<Value>{Value(1)}), Reflect::InvalidOperationError);
}

TEST_F(ReflectionUtilsTest, FieldsInInstanceScope)
{
    CarMoney money;
    Value ref = registry.Ref(static_cast<Controller&>(money));
    // The reference is made through Controller& but is described by the object's real class.
    // Without that, multiplier would not be found below.
    EXPECT_EQ(ref.Description(), T_<CarMoney>());
    EXPECT_EQ(ReflectionUtils::GetField<double>(ref, "multiplier"), 2);
    EXPECT_EQ(ReflectionUtils::GetField<float>(ref, "time"), -1.0f);
    // Inherited protected members are visible, inherited private ones are not.
    EXPECT_NE(ReflectionUtils::GetFieldInfo(ref, "updateEvery"), nullptr);
    // The private field is hidden because the search starts at CarMoney. On a plain Controller,
    // where it is declared, it is found.
    EXPECT_EQ(ReflectionUtils::GetFieldInfo(ref, "secret"), nullptr);
    Controller plain;
    EXPECT_NE(ReflectionUtils::GetFieldInfo(registry.Ref(plain), "secret"), nullptr);
    // A hidden field and a wrong type fail differently: the first is a missing object, the second
    // a bad cast.
    EXPECT_THROW(ReflectionUtils::GetField<int>(ref, "secret"), Reflect::NullReferenceError);
    EXPECT_THROW(ReflectionUtils::GetField<int>(ref, "multiplier"), Reflect::InvalidCastError);

    ReflectionUtils::SetField(ref, "money", 12.5);
    EXPECT_EQ(money.money, 12.5);
    // A widening conversion is accepted, a narrowing one is not.
    ReflectionUtils::SetField(ref, "money", 3);
    EXPECT_EQ(money.money, 3.0);
    // Narrowing is judged by type, not by value: a 64-bit 2 would fit into the int field and is
    // still refused.
    EXPECT_THROW(ReflectionUtils::SetField(ref, "updateEvery", std::int64_t{2}), Reflect::InvalidCastError);

    // A record box is changed in place.
    Value chest = ReflectionUtils::CreateInstance(T_<ChestController::Chest>());
    // The value is larger than 32 bits can hold, so a truncated write would show when it is read
    // back.
    ReflectionUtils::SetField(chest, "opened", std::int64_t{1} << 40);
    ReflectionUtils::SetField(chest, "mood", Mood::Angry);
    EXPECT_EQ(chest.As<ChestController::Chest>().opened, std::int64_t{1} << 40);
    EXPECT_EQ(ReflectionUtils::GetField<Mood>(chest, "mood"), Mood::Angry);
    // An empty Value has no type to search and is treated as a null object.
    EXPECT_THROW(ReflectionUtils::GetField<int>(Value(), "x"), Reflect::NullReferenceError);
}

TEST_F(ReflectionUtilsTest, ValuesByHandleAndControllerInjection)
{
    Root root;
    Value rootRef = registry.Ref(root);
    CarMoney money;
    std::vector<Value> controllers{registry.Ref(money)};
    // Bind every member whose type is exactly a controller's class, as the game root does.
    for (const auto& field : T_<Root>()->fields) {
        auto type = ReflectionUtils::GetFieldPropertyType(field.get());
        // For a pointer field, the reported type is the class it points to, which is what makes
        // this comparison work. CarMoney equals the type of playerMoney. It merely derives from
        // the type of anyMoney, so that pointer stays null.
        for (const Value& c : controllers)
            if (c.Description() == type) ReflectionUtils::SetValue(field.get(), rootRef, c);
    }
    EXPECT_EQ(root.playerMoney, &money);
    EXPECT_EQ(root.anyMoney, nullptr);
    EXPECT_EQ(ReflectionUtils::GetValue(T_<Root>()->FindDeclaredField("playerMoney"), rootRef).As<CarMoney*>(), &money);

    // A method handle has no value to read, so GetValue throws. GetFieldPropertyType answers null
    // both for it and for a null handle.
    const auto* method = T_<Car>()->FindDeclaredMethods("Grow").front();
    EXPECT_THROW(ReflectionUtils::GetValue(method, rootRef), Reflect::ReflectError);
    EXPECT_EQ(ReflectionUtils::GetFieldPropertyType(nullptr), nullptr);
    EXPECT_EQ(ReflectionUtils::GetFieldPropertyType(method), nullptr);
    EXPECT_EQ(ReflectionUtils::GetFieldPropertyType(T_<Car>()->FindDeclaredProperty("Length")), T_<std::int64_t>());
}

TEST_F(ReflectionUtilsTest, IndexerNeedsAnInt32IndexAndTheItemType)
{
    auto chest = T_<ChestController::Chest>();
    // The search needs both an int index and the requested item type. The three null results below
    // each break it differently: a 64-bit index, another item type, and no indexer at all.
    auto indexer = ReflectionUtils::GetIndexerInfo(T_<Buffer>(), chest);
    ASSERT_NE(indexer, nullptr);
    EXPECT_EQ(ReflectionUtils::GetIndexerInfo(T_<LongIndexed>(), chest), nullptr);
    EXPECT_EQ(ReflectionUtils::GetIndexerInfo(T_<Buffer>(), T_<Sized>()), nullptr);
    EXPECT_EQ(ReflectionUtils::GetIndexerInfo(T_<Car>(), chest), nullptr);

    // The world save's way through a buffer: Add with explicit types, Length, then the indexer.
    Buffer buffer;
    Value ref = registry.Ref(buffer);
    Value item = ReflectionUtils::CreateInstance(chest);
    ReflectionUtils::SetField(item, "opened", std::int64_t{7});
    // Each argument carries the type used to select the method, next to the value that is passed.
    std::vector<std::pair<ReflectionUtils::Type, Value>> args{{chest, item}};
    ReflectionUtils::CallMethodExplicitParamTypes(ref, "Add", args);
    EXPECT_EQ(ReflectionUtils::GetProperty<int>(ref, "Length"), 1);
    // The indexer takes the raw object address, not a Value. It was looked up once and can be used
    // on any Buffer.
    EXPECT_EQ(indexer->GetIndexed(&buffer, Value(0)).As<ChestController::Chest>().opened, 7);
    // The value is still a Chest and would fit. Only the stated type is wrong, which shows that
    // the method is selected by stated types, and a failed selection counts as a missing object.
    std::vector<std::pair<ReflectionUtils::Type, Value>> wrong{{T_<Sized>(), item}};
    EXPECT_THROW(ReflectionUtils::CallMethodExplicitParamTypes(ref, "Add", wrong), Reflect::NullReferenceError);
}

TEST_F(ReflectionUtilsTest, CallMethodFindsInstanceAndStaticMethodsAndOverrides)
{
    LoudCar car;
    Car& base = car;
    Value ref = registry.Ref(base);
    EXPECT_EQ(ref.Description(), T_<LoudCar>());
    // Greet is registered on Car and not on LoudCar. The lookup finds the base's entry, and
    // virtual dispatch then runs the override.
    EXPECT_EQ(ReflectionUtils::CallMethod(ref, "Greet").As<std::string>(), "HI car");
    ReflectionUtils::CallMethod(ref, "Grow", std::vector<Value>{Value(2)});
    // The length starts at 3 and grows by 2.
    EXPECT_EQ(car.length, 5);
    // Static methods can be called through an instance reference as well.
    EXPECT_EQ(ReflectionUtils::CallMethod(ref, "Count", std::vector<Value>{Value(1), Value(1)}).As<int>(), 2);
    // Three failures have three error types: an unknown name, an argument that cannot be
    // converted, and a wrong number of arguments.
    EXPECT_THROW(ReflectionUtils::CallMethod(ref, "Nope"), Reflect::NullReferenceError);
    EXPECT_THROW(ReflectionUtils::CallMethod(ref, "Grow", std::vector<Value>{Value("x")}), Reflect::InvalidCastError);
    EXPECT_THROW(ReflectionUtils::CallMethod(ref, "Grow"), Reflect::InvalidOperationError);

    CarMoney money;
    // Add is registered on MoneyController and again on CarMoney, and the call resolves without
    // ambiguity. The multiplier of 2 turns 1.5 into 3.
    EXPECT_EQ(ReflectionUtils::CallMethod(registry.Ref(money), "Add", std::vector<Value>{Value(1.5)}).As<double>(), 3.0);
}

TEST_F(ReflectionUtilsTest, AttributesIncludeInheritedDeclarations)
{
    // Collects the declared predecessors of a type, including those inherited from its bases.
    auto afters = [&](ReflectionUtils::Type t) {
        std::vector<std::type_index> out;
        for (auto a : ReflectionUtils::GetAllAttributeInstances<UpdateAfterAttribute>(t)) out.push_back(a->after);
        return out;
    };
    // CarMoney declares nothing itself, so its predecessor comes from MoneyController.
    EXPECT_EQ(afters(T_<CarMoney>()), (std::vector<std::type_index>{typeid(PlayerController)}));
    EXPECT_EQ(afters(T_<CarTime>()), (std::vector<std::type_index>{typeid(MoneyController)}));
    EXPECT_TRUE(afters(T_<PlayerController>()).empty());
    EXPECT_TRUE(ReflectionUtils::HasAttribute<SealedNoteAttribute>(T_<MoneyController>()));
    // SealedNoteAttribute reports itself as not inherited, so it is seen on the declaring class
    // but not on its subclass.
    EXPECT_FALSE(ReflectionUtils::HasAttribute<SealedNoteAttribute>(T_<CarMoney>()));
    const UpdateAfterAttribute* found = nullptr;
    EXPECT_TRUE(ReflectionUtils::TryGetAttribute(T_<CarMoney>(), found));
    EXPECT_EQ(found->after, typeid(PlayerController));
    // The pointer still holds the result of the earlier success. A failed search must clear it, so
    // callers cannot go on using a stale attribute.
    EXPECT_FALSE(ReflectionUtils::TryGetAttribute(T_<Car>(), found));
    EXPECT_EQ(found, nullptr);
    // The fixture adds no such attribute by hand. Chest has it through being registered as a
    // serializable record, while Sized is a plain record.
    EXPECT_TRUE(ReflectionUtils::HasAttribute<Reflect::SerializableAttribute>(T_<ChestController::Chest>()));
    EXPECT_FALSE(ReflectionUtils::HasAttribute<Reflect::SerializableAttribute>(T_<Sized>()));

    // The marked members are declared on Car, so the search has to include inherited ones. Fields
    // come before properties in the result.
    auto marked = ReflectionUtils::GetMembersWithAttribute<TabAttribute>(T_<LoudCar>());
    ASSERT_EQ(marked.size(), 2u);
    EXPECT_EQ(marked[0]->name, "length");
    EXPECT_EQ(marked[0]->kind, Reflect::MemberKind::Field);
    EXPECT_EQ(marked[1]->name, "Name");
    EXPECT_TRUE(ReflectionUtils::HasAttribute<TabAttribute>(marked[1]));
}

TEST_F(ReflectionUtilsTest, NestedTypesVisitPublicOnes)
{
    std::vector<std::string> visited;
    // The visit begins with the type itself and descends through the registered nesting, so Chest2
    // follows Chest. Hidden is registered as private and is skipped.
    ReflectionUtils::IterateNestedTypesRecursively(T_<ChestController>(), [&](auto t) { visited.push_back(t->fullName); });
    EXPECT_EQ(visited, (std::vector<std::string>{"Fixture.ChestController", "Fixture.ChestController+Chest",
                                                 "Fixture.ChestController+Chest+Chest2"}));
}

TEST_F(ReflectionUtilsTest, ModulesByName)
{
    EXPECT_EQ(ReflectionUtils::GetExecutingAssembly(registry), &registry.OwnModule());
    EXPECT_EQ(ReflectionUtils::GetEditorAssembly(registry), nullptr);
    EXPECT_TRUE(ReflectionUtils::DoesAssemblyExist("System", registry));
    EXPECT_EQ(ReflectionUtils::GetAllOwnModuleTypes(registry).front(), T_<IGreeter>());
    // Types registered between BeginModule and EndModule belong to that module. A lookup limited
    // to the own module therefore does not see Dummy.
    registry.BeginModule("Plugin");
    registry.Class<PluginDummy>("Plugin.Dummy");
    registry.EndModule();
    EXPECT_EQ(ReflectionUtils::GetTypeByName("Dummy", true, false, registry)->fullName, "Plugin.Dummy");
    EXPECT_EQ(ReflectionUtils::GetTypeByName("Dummy", false, false, registry), nullptr);
    // A second module of the same name, even an empty one, makes lookup by name fail with an
    // exception, not return either of the two.
    registry.BeginModule("Plugin");
    registry.EndModule();
    EXPECT_THROW(ReflectionUtils::GetAssemblyByName("Plugin", registry), Reflect::ReflectError);
}

TEST_F(ReflectionUtilsTest, MemberDescriptionTexts)
{
    auto car = T_<Car>();
    EXPECT_EQ(ReflectionUtils::GetFieldDescription(car->FindDeclaredField("length")), "field public Int64 length");
    EXPECT_EQ(ReflectionUtils::GetFieldDescription(T_<Config>()->FindDeclaredField("title")), "field private static String title");
    // Each optional word keeps its separating space when it is absent. That is why two spaces
    // follow "property" here and why a gap stands before the closing brace where a setter would be
    // printed.
    EXPECT_EQ(ReflectionUtils::GetPropertyDescription(car->FindDeclaredProperty("Length")),
              "property  System.Int64 Length { public get;  }");
    EXPECT_EQ(ReflectionUtils::GetPropertyDescription(car->FindDeclaredProperty("Name")),
              "property  System.String Name { public get; private set; }");
    EXPECT_EQ(ReflectionUtils::GetPropertyDescription(T_<Config>()->FindDeclaredProperty("Version")),
              "property static System.Int32 Version { public get;  }");
    // Parameter types are printed in lower case, unlike the return type, and the text ends with a
    // space.
    EXPECT_EQ(ReflectionUtils::GetMethodDescription(car->FindDeclaredMethods("Count").front()),
              "method public   static  Int32 Count(int32 a,int32 b) ");
    EXPECT_EQ(ReflectionUtils::GetMethodDescription(T_<MoneyController>()->FindDeclaredMethods("Add").front()),
              "method public  abstract virtual   Double Add(double amount) ");
    // The flags stand for public, private, protected and internal in that order. Each word that
    // applies brings its own trailing space.
    EXPECT_EQ(ReflectionUtils::GetVisibilityString(true, false, true, true), "public protected internal ");
    EXPECT_EQ(ReflectionUtils::Desc(false, "x"), "");
    // A missing handle is a missing object, not a crash.
    EXPECT_THROW(ReflectionUtils::GetFieldDescription(nullptr), Reflect::NullReferenceError);
    EXPECT_THROW(ReflectionUtils::GetMethodDescription(nullptr), Reflect::NullReferenceError);
}

TEST_F(ReflectionUtilsTest, TypeDescriptionTexts)
{
    // The constructor line appears although the fixture registers none for this class. It has no
    // description of its own, so a placeholder stands in its place.
    EXPECT_EQ(ReflectionUtils::GetTypeDescription(T_<C>()),
              "public class Fixture.C : Fixture.B : \nFixture.C members:\nmember .ctor Constructor ConstructorDescription\n");
    EXPECT_EQ(ReflectionUtils::GetTypeDescription(T_<Mood>()),
              "public enum Fixture.Mood : System.Enum : System.ValueType : \nFixture.Mood members:\n"
              "enum value Calm\nenum value Angry\nenum value Happy\n");
    // The nested type is listed ahead of the fields, which follow in registration order.
    EXPECT_EQ(ReflectionUtils::GetTypeDescription(T_<ChestController::Chest>()),
              "nested public struct Fixture.ChestController+Chest : System.ValueType : \n"
              "Fixture.ChestController+Chest members:\nmember Chest2 NestedType TypeDescription\n"
              "field public Int64 opened\nfield public Single progress\nfield public Mood mood\n");
    // The text is cut to 15 characters, the length of "private struct " with its space. A private
    // nested type starts with its access and lacks the "nested" prefix seen on Chest.
    EXPECT_EQ(ReflectionUtils::GetTypeDescription(T_<ChestController::Hidden>()).substr(0, 15), "private struct ");

    std::string members = ReflectionUtils::GetMembersDescription(T_<CarMoney>());
    EXPECT_NE(members.find("field public Double multiplier\n"), std::string::npos);
    EXPECT_NE(members.find("field protected Int32 updateEvery\n"), std::string::npos);
    // The visibility rule of the field lookups applies here too: inherited protected fields are
    // listed, inherited private ones are not.
    EXPECT_EQ(members.find("secret"), std::string::npos);

    // The second argument filters by type name and ignores letter case, so "ITEM" keeps
    // Fixture.Alpha.Item and drops Fixture.Car.
    std::string assembly = ReflectionUtils::GetAssemblyDescription(&registry.OwnModule(), std::string("ITEM"));
    // Searching backwards from position 0 can only match at the start, so a result of 0 means the
    // text begins this way.
    EXPECT_EQ(assembly.rfind("Description of assembly Roadix (", 0), 0u);
    EXPECT_NE(assembly.find("Fixture.Alpha.Item"), std::string::npos);
    EXPECT_EQ(assembly.find("Fixture.Car"), std::string::npos);
    // The third argument filters by the text of the members, again ignoring case. Both Item
    // records have one int field, and only the one named b matches.
    std::string filtered =
        ReflectionUtils::GetAssemblyDescription(&registry.OwnModule(), std::nullopt, std::string("FIELD PUBLIC INT32 B"));
    EXPECT_NE(filtered.find("Fixture.Beta.Item"), std::string::npos);
    EXPECT_EQ(filtered.find("Fixture.Alpha.Item"), std::string::npos);
    // The count of two covers the own module and System, since no other module is registered in
    // this test.
    EXPECT_EQ(ReflectionUtils::GetAllAssembliesDescription({}, {}, registry).rfind("All assemblies(2) description:\n", 0), 0u);
}

} // namespace
