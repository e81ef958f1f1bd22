/*
 * Describes the fixture types to a registry, since the reflection utilities see only what is
 * registered. Each call chain names a type and adds its bases, attributes and members, and
 * Controller describes itself because its members are not all public. The sequence of calls is
 * part of the test data: type scans and name lookups answer in registration order. Names are data
 * as well, with a plus sign marking nesting and a backtick with a count marking an open generic.
 */
#include "ReflectionFixture.h"

namespace Fixture {

using Reflect::Access;
using Reflect::Kind;
using Reflect::Open;

void Controller::Register(Reflect::Registry& r)
{
    // This is a static member so that it may take pointers to the protected and private fields.
    // The access given here is what lookups go by, so it has to agree with the class declaration.
    r.Class<Controller>("Fixture.Controller")
        .Field("deltaTime", &Controller::deltaTime)
        .Field("time", &Controller::time)
        .Field("updateEvery", &Controller::updateEvery, {.access = Access::Protected})
        .Field("secret", &Controller::secret, {.access = Access::Private});
}

void RegisterFixture(Reflect::Registry& r)
{
    // IGreeter stays first, because a test expects it at the front of the module's type list.
    r.Interface<IGreeter>("Fixture.IGreeter").Method("Greet", &IGreeter::Greet, {.isAbstract = true});
    r.Interface<ILoudGreeter>("Fixture.ILoudGreeter").Implements<IGreeter>();
    r.GenericDefinition<Open<IHandler>>("Fixture.IHandler`1", 1, Kind::Interface);
    // IntHandler refers to IHandler<int> by its C++ type. The constructed form is tied to its open
    // definition in the next statement, which lets a search for the open interface find
    // IntHandler.
    r.Class<IntHandler>("Fixture.IntHandler").Implements<IHandler<int>>().Field("last", &IntHandler::last);
    r.Constructed<IHandler<int>, Open<IHandler>, int>();

    Controller::Register(r);
    r.Class<PlayerController>("Fixture.PlayerController").Base<Controller>();
    // The update-after attribute reaches CarMoney by inheritance, while the sealed note stops
    // here. Add is pure virtual in C++, so this class counts as abstract without a call to
    // Abstract().
    r.Class<MoneyController>("Fixture.MoneyController")
        .Base<Controller>()
        .Attribute(std::make_shared<UpdateAfterAttribute>(typeid(PlayerController)))
        .Attribute(std::make_shared<SealedNoteAttribute>())
        .Field("money", &MoneyController::money)
        .Method("Add", &MoneyController::Add, {.isAbstract = true, .parameterNames = {"amount"}});
    r.Class<CarMoney>("Fixture.CarMoney")
        .Base<MoneyController>()
        .Field("multiplier", &CarMoney::multiplier)
        .Method("Add", &CarMoney::Add, {.isVirtual = true, .parameterNames = {"amount"}});
    // The C++ class has no pure virtual method and could be created, so Abstract() is what keeps
    // it out of the creatable controllers.
    r.Class<GameTimeController>("Fixture.GameTimeController")
        .Base<Controller>()
        .Abstract()
        .Attribute(std::make_shared<UpdateAfterAttribute>(typeid(MoneyController)));
    r.Class<CarTime>("Fixture.CarTime").Base<GameTimeController>();

    r.Class<ViewControllerBase>("Fixture.ViewControllerBase").Abstract();
    r.GenericDefinition<Open<ViewController>>("Fixture.ViewController`1").Base<ViewControllerBase>();
    r.Class<ShopView>("Fixture.ShopView").Base<ViewController<ShopView>>();
    // Statics belong to one closed form of the template, so they are registered on the constructed
    // type and not on the open definition. A call made on ShopView finds EnsureInstance by walking
    // up to this base.
    r.Constructed<ViewController<ShopView>, Open<ViewController>, ShopView>()
        .Base<ViewControllerBase>()
        .StaticField("instance", &ViewController<ShopView>::instance)
        .StaticMethod("EnsureInstance", &ViewController<ShopView>::EnsureInstance);
    r.Class<MapView>("Fixture.MapView").Base<ViewController<MapView>>();
    r.Constructed<ViewController<MapView>, Open<ViewController>, MapView>()
        .Base<ViewControllerBase>()
        .StaticField("instance", &ViewController<MapView>::instance)
        .StaticMethod("EnsureInstance", &ViewController<MapView>::EnsureInstance);

    // The values are 5, -2 and 0, so listing them in declaration order differs from sorting them.
    r.Enum<Mood>("Fixture.Mood").Value("Calm", Mood::Calm).Value("Angry", Mood::Angry).Value("Happy", Mood::Happy);

    r.Class<ChestController>("Fixture.ChestController").Base<Controller>().Field("chest", &ChestController::chest);
    r.Record<ChestController::Chest>("Fixture.ChestController+Chest", Kind::SerializableRecord)
        .Field("opened", &ChestController::Chest::opened)
        .Field("progress", &ChestController::Chest::progress)
        .Field("mood", &ChestController::Chest::mood);
    r.Record<ChestController::Hidden>("Fixture.ChestController+Hidden").SetAccess(Access::Private).Field("value", &ChestController::Hidden::value);
    // The registered name places Chest2 inside Chest, although C++ declares it directly in
    // ChestController. The nested-type walk follows the registered name.
    r.Record<ChestController::Chest2>("Fixture.ChestController+Chest+Chest2").Field("inner", &ChestController::Chest2::inner);

    r.Record<Alpha::Item>("Fixture.Alpha.Item").Field("a", &Alpha::Item::a);
    // This shares the short name Item with the Alpha record. Being registered later, it is the one
    // a short-name lookup returns.
    r.Record<Beta::Item>("Fixture.Beta.Item").Field("b", &Beta::Item::b);

    // The casts pick one overload each. Grow is registered just once, with a single int, so calls
    // by name find one candidate, while Twice is registered for int and double to make a call by
    // name ambiguous. The setter of Name is marked private, yet SetProperty is expected to reach
    // it.
    r.Class<Car>("Fixture.Car")
        .Implements<IGreeter>()
        .Field("name", &Car::name)
        .Field("length", &Car::length, {.attributes = {std::make_shared<TabAttribute>()}})
        .Field("bonus", &Car::bonus)
        .Field("follow", &Car::follow)
        .Property("Length", &Car::Length)
        .Property("Bonus", &Car::Bonus)
        .Property("Name", &Car::Name, &Car::SetName, {.setterAccess = Access::Private, .attributes = {std::make_shared<TabAttribute>()}})
        .Method("Greet", &Car::Greet, {.isVirtual = true})
        .Method("Grow", static_cast<void (Car::*)(int)>(&Car::Grow), {.parameterNames = {"amount"}})
        .StaticMethod("Count", &Car::Count, {.parameterNames = {"a", "b"}})
        .StaticMethod("Twice", static_cast<int (*)(int)>(&Car::Twice))
        .StaticMethod("Twice", static_cast<int (*)(double)>(&Car::Twice));
    r.Class<LoudCar>("Fixture.LoudCar").Base<Car>().Implements<ILoudGreeter>().Field("volume", &LoudCar::volume);

    r.Class<Buffer>("Fixture.Buffer")
        .Indexer<int>(&Buffer::At)
        .Property("Length", &Buffer::LengthOf)
        .Method("Add", &Buffer::Add, {.parameterNames = {"item"}});
    // The 64-bit index makes this a negative case for the indexer search, which asks for an int
    // index.
    r.Class<LongIndexed>("Fixture.LongIndexed").Indexer<std::int64_t>(&LongIndexed::At);

    r.Class<Config>("Fixture.Config")
        .StaticField("count", &Config::count)
        .StaticField("title", &Config::title, {.access = Access::Private})
        .StaticProperty("Version", &Config::Version);
    r.Class<DerivedConfig>("Fixture.DerivedConfig").Base<Config>();

    r.Class<Root>("Fixture.Root")
        .Field("playerMoney", &Root::playerMoney)
        .Field("anyMoney", &Root::anyMoney)
        .Field("notAController", &Root::notAController);

    r.Class<B>("Fixture.B");
    r.Class<C>("Fixture.C").Base<B>();
    r.Record<Sized>("Fixture.Sized").Field("a", &Sized::a).Field("b", &Sized::b).Field("c", &Sized::c);
}

} // namespace Fixture
