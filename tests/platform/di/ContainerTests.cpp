/*
 * Exercises the dependency container with small services that write their creation, release and
 * lifecycle calls to a journal, so that order can be compared as a list of strings. A test binds
 * its types first, starts the container with ResolveRoots or Initialize where eager or lifecycle
 * objects matter, and then resolves from it. The journal is one pointer shared by these services,
 * which the fixture aims at its own log for the length of a test. Binding has to be finished
 * before the start, as the container refuses it afterwards.
 */
#include "platform/di/Container.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

namespace DiTest {
namespace {

using Di::Container;
using Di::DiError;

// Null outside a test, when Note drops its text. The services reach the log through it because the
// container makes them and they know nothing of the fixture.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& what)
{
    if (journal) journal->push_back(what);
}

// A container local to a test body is destroyed before the fixture, so the releases it causes
// still reach log. The destructor clears journal before the member log goes away.
class ContainerTest : public ::testing::Test {
protected:
    ContainerTest() { journal = &log; }
    ~ContainerTest() override { journal = nullptr; }
    std::vector<std::string> log;
    Tests::LogCapture logs;
};

// Services with each kind of injection.

class IClock {
public:
    virtual ~IClock() = default;
    virtual int Now() const = 0;
};
class Clock : public IClock {
public:
    Clock() { Note("make Clock"); }
    ~Clock() override { Note("free Clock"); }
    int Now() const override { return 42; }
};
// Speed 3 marks an object the container made, as opposed to an instance given with another value.
class Settings {
public:
    int speed = 3;
};
// Never bound, so a request for it by pointer yields null.
class Missing {};

// Constructor injection by its declared list.
class Spawner {
public:
    using InjectConstructor = Di::InjectConstructor<IClock&, Settings&, Missing*, Container&>;
    // The parameters follow the order of the InjectConstructor list. A reference has to resolve or
    // making the Spawner fails, a pointer may come in as null, and Container& is the container
    // doing the work.
    Spawner(IClock& clock, Settings& settings, Missing* missing, Container& container)
        : clock(clock), settings(settings), missing(missing), container(container)
    {
        Note("make Spawner");
    }
    ~Spawner() { Note("free Spawner"); }
    IClock& clock;
    Settings& settings;
    Missing* missing;
    Container& container;
};

// Constructor taking the container.
class Manager {
public:
    // The Spawner is resolved in the initializer list, before the body runs, so its note comes
    // ahead of "make Manager".
    explicit Manager(Container& c) : spawner(c.Resolve<Spawner>()) { Note("make Manager"); }
    Spawner& spawner;
};

// Field and method injection.
class Player : public Di::IInjectable {
public:
    // The count shows repeated injection. IClock is required, while fast stays null where no
    // binding has that id.
    void Inject(Container& c) override
    {
        ++injections;
        clock = &c.Resolve<IClock>();
        fast = c.TryResolve<Settings>(std::string("fast"));
    }
    int injections = 0;
    IClock* clock = nullptr;
    Settings* fast = nullptr;
};

TEST_F(ContainerTest, InjectsThroughConstructorsFieldsAndMethods)
{
    Container c;
    c.Bind<IClock>().To<Clock>().AsSingle();
    c.Bind<Settings>().AsSingle();
    Settings fast;
    fast.speed = 9;
    c.Bind<Settings>().WithId("fast").FromInstance(fast);
    c.Bind<Spawner>().AsSingle();
    c.Bind<Manager>().AsSingle();
    Player given;
    c.Bind<Player>().FromInstance(given);
    c.Bind<Player>().WithId("made").AsSingle();
    // Starting injects the given Player, whose Inject resolves IClock, so the Clock is made here
    // and is first in the journal.
    c.ResolveRoots();

    Manager& manager = c.Resolve<Manager>();
    Spawner& spawner = manager.spawner;
    EXPECT_EQ(&spawner, &c.Resolve<Spawner>());
    EXPECT_EQ(&spawner.clock, &c.Resolve<IClock>());
    EXPECT_EQ(&spawner.settings, &c.Resolve<Settings>());
    EXPECT_EQ(spawner.settings.speed, 3);
    EXPECT_EQ(spawner.missing, nullptr);
    EXPECT_EQ(&spawner.container, &c);
    EXPECT_EQ(&c.Resolve<Container>(), &c);

    // The given instance was injected once at start, however often it is resolved.
    c.Resolve<Player>();
    EXPECT_EQ(&c.Resolve<Player>(), &given);
    EXPECT_EQ(given.injections, 1);
    EXPECT_EQ(given.clock->Now(), 42);
    EXPECT_EQ(given.fast, &fast);
    // This Player is made by the container on request. Players write no notes, so the journal
    // below keeps three entries.
    Player& made = c.Resolve<Player>(std::string("made"));
    EXPECT_EQ(made.injections, 1);
    EXPECT_EQ(made.clock, given.clock);
    // Dependencies are made before what needs them.
    EXPECT_EQ(log, (std::vector<std::string>{"make Clock", "make Spawner", "make Manager"}));
}

TEST_F(ContainerTest, SinglesAreSharedTransientsAreNewAndBothLiveUntilDispose)
{
    {
        Container c;
        c.Bind<Clock, IClock>().AsSingle();
        c.Bind<Settings>(); // transient by default
        c.Bind<Spawner>().AsTransient();
        // One binding with two contracts shares one object, so asking by class or by interface
        // gives the same Clock.
        EXPECT_EQ(static_cast<IClock*>(&c.Resolve<Clock>()), &c.Resolve<IClock>());
        EXPECT_NE(&c.Resolve<Settings>(), &c.Resolve<Settings>());
        Spawner& a = c.Resolve<Spawner>();
        Spawner& b = c.Resolve<Spawner>();
        EXPECT_NE(&a, &b);
        EXPECT_EQ(&a.clock, &b.clock);
        // Four Settings exist by now, two from the comparison above and one inside each Spawner,
        // but ResolveAll gives one entry for each binding.
        EXPECT_EQ(c.ResolveAll<Settings>().size(), 1u);
        // Drops the creation notes, so that the list below holds releases alone.
        log.clear();
        c.Dispose();
        // Released in reverse order of making: the spawners before the clock they use.
        EXPECT_EQ(log, (std::vector<std::string>{"free Spawner", "free Spawner", "free Clock"}));
        EXPECT_THROW(c.Resolve<Clock>(), DiError);
        log.clear();
    }
    EXPECT_TRUE(log.empty()); // the destructor does not release twice
}

TEST_F(ContainerTest, EagerObjectsAreMadeAtStartInBindingOrderLazyOnesOnRequest)
{
    Container c;
    // Bound ahead of the types it needs. That works because binding only records; nothing is made
    // until ResolveRoots.
    c.Bind<Manager>().AsSingle().NonLazy();
    c.Bind<Spawner>().AsSingle();
    c.Bind<IClock>().To<Clock>().AsSingle();
    c.Bind<Settings>().AsSingle();
    c.Bind<Clock>().WithId("spare").AsSingle();
    EXPECT_TRUE(log.empty());
    c.ResolveRoots();
    EXPECT_EQ(log, (std::vector<std::string>{"make Clock", "make Spawner", "make Manager"}));
    // The spare Clock is neither eager nor needed by the others, so it becomes the fourth entry
    // only now.
    c.Resolve<Clock>(std::string("spare"));
    EXPECT_EQ(log.back(), "make Clock");
    EXPECT_EQ(log.size(), 4u);
}

// Camera::Minimap and Other::Minimap both have the value 0, so the enum type has to count as part
// of an id.
enum class Camera { Minimap, Preview };
enum class Other { Minimap };

TEST_F(ContainerTest, IdsTellBindingsOfOneTypeApart)
{
    Container c;
    Settings plain, text, minimap, preview, other;
    c.Bind<Settings>().FromInstance(plain);
    c.Bind<Settings>().WithId("MinimapCamera").FromInstance(text);
    c.Bind<Settings>().WithId(Camera::Minimap).FromInstance(minimap);
    c.Bind<Settings>().WithId(Camera::Preview).FromInstance(preview);
    c.Bind<Settings>().WithId(Other::Minimap).FromInstance(other);
    EXPECT_EQ(&c.Resolve<Settings>(), &plain);
    EXPECT_EQ(&c.Resolve<Settings>("MinimapCamera"), &text);
    EXPECT_EQ(&c.Resolve<Settings>(Camera::Minimap), &minimap);
    EXPECT_EQ(&c.Resolve<Settings>(Camera::Preview), &preview);
    EXPECT_EQ(&c.Resolve<Settings>(Other::Minimap), &other);
    EXPECT_EQ(c.TryResolve<Settings>("SkinPreviewCamera"), nullptr);
    // Without an id, ResolveAll leaves out the four bindings that carry one.
    EXPECT_EQ(c.ResolveAll<Settings>(), std::vector<Settings*>{&plain});
}

class CycleB;
class CycleA {
public:
    explicit CycleA(Container& c);
};
class CycleB {
public:
    explicit CycleB(Container& c) { c.Resolve<CycleA>(); }
};
// Defined after CycleB, whose complete type is needed here; each constructor resolves the other
// class, which closes the circle.
CycleA::CycleA(Container& c)
{
    c.Resolve<CycleB>();
}

TEST_F(ContainerTest, MisuseFailsWithClearErrors)
{
    Container c;
    c.Bind<IClock>(); // no implementation given
    // Binding a type twice is accepted. The error comes when a single object is asked for and the
    // container cannot choose.
    c.Bind<Settings>().AsSingle();
    c.Bind<Settings>().AsSingle();
    c.Bind<CycleA>().AsSingle();
    c.Bind<CycleB>().AsSingle();
    // Neither IClock nor Settings can be resolved here, so Spawner fails through a dependency and
    // the message has to say what was being made.
    c.Bind<Spawner>().AsSingle();

    // One misuse: a label for failure output, the call, and a fragment its message must contain.
    struct Case {
        const char* name;
        std::function<void()> op;
        const char* says;
    };
    const std::vector<Case> cases{
        {"none", [&] { c.Resolve<Clock>(); }, "no binding for "},
        {"none with id", [&] { c.Resolve<Clock>("x"); }, "with id \"x\""},
        {"several", [&] { c.Resolve<Settings>(); }, "2 bindings for"},
        {"cycle", [&] { c.Resolve<CycleA>(); }, "circular dependency: "},
        {"no implementation", [&] { c.Resolve<IClock>(); }, "says nothing about how to make it"},
        {"needed by", [&] { c.Resolve<Spawner>(); }, "(while making "},
    };
    // ADD_FAILURE does not leave the loop, so the remaining cases still run. Another exception
    // type is not caught here and fails the test.
    for (const Case& k : cases) {
        try {
            k.op();
            ADD_FAILURE() << k.name << " did not throw";
        } catch (const DiError& e) {
            EXPECT_NE(std::string(e.what()).find(k.says), std::string::npos) << k.name << ": " << e.what();
        }
    }
    // The same cycle failed once in the loop above. The chain must start afresh, not carry on from
    // that attempt.
    try {
        c.Resolve<CycleA>();
    } catch (const DiError& e) {
        // The chain names both classes, from the first back to itself.
        const std::string text = e.what();
        const auto a = text.find("CycleA -> ");
        EXPECT_NE(a, std::string::npos) << text;
        EXPECT_NE(text.find("CycleB -> ", a), std::string::npos) << text;
        // 6 is the length of "CycleA", so this compares the end of the message.
        EXPECT_EQ(text.substr(text.size() - 6), "CycleA") << text;
    }
    // None of these bindings is eager, so starting does not trip over the broken ones. From here
    // on Bind is refused.
    c.ResolveRoots();
    EXPECT_THROW(c.Bind<Clock>(), DiError);
}

// Lifecycle.

class Recorder : public Di::IInitializable, public Di::ITickable, public Di::IDisposable {
public:
    // The parameter hides the member and has been moved from, so the note must read this->name.
    explicit Recorder(std::string name) : name(std::move(name)) { Note("make " + this->name); }
    void Initialize() override { Note("init " + name); }
    void Tick() override { Note("tick " + name); }
    void Dispose() override { Note("dispose " + name); }
    std::string name;
};
// Each recorder is a type of its own because execution order is set by type.
struct Collisions : Recorder {
    Collisions() : Recorder("collisions") {}
};
struct Drivers : Recorder {
    Drivers() : Recorder("drivers") {}
};
struct Game : Recorder {
    Game() : Recorder("game") {}
};
struct Hud : Recorder {
    Hud() : Recorder("hud") {}
};
struct Faulty : Recorder {
    Faulty() : Recorder("faulty") {}
    void Tick() override { throw std::runtime_error("tick failed"); }
};
// Implements the contracts but is bound only as itself.
struct Unbound : Recorder {
    Unbound() : Recorder("unbound") {}
};

// Only contracts named in the binding take part in the lifecycle. Every Recorder implements all
// three, yet Hud is only ticked, Drivers is never disposed and Unbound is merely made.
TEST_F(ContainerTest, LifecycleRunsInExecutionOrderAfterEverythingExists)
{
    Container c;
    c.Bind<Game, Di::IInitializable, Di::ITickable, Di::IDisposable>().AsSingle();
    c.Bind<Collisions, Di::IInitializable, Di::ITickable, Di::IDisposable>().AsSingle();
    c.Bind<Hud, Di::ITickable>().AsSingle();
    c.Bind<Drivers, Di::IInitializable, Di::ITickable>().AsSingle();
    c.Bind<Unbound>().AsSingle().NonLazy();
    // Lower numbers run first: Drivers at -20, Collisions at -10, then Game and Hud, which have no
    // order set and keep their binding order.
    c.BindExecutionOrder<Collisions>(-10);
    c.BindExecutionOrder<Drivers>(-20);
    c.Initialize();
    // All five objects are made before the first init. The eager one leads, the others follow in
    // binding order, and execution order applies only to the calls after that.
    EXPECT_EQ(log, (std::vector<std::string>{"make unbound", "make game", "make collisions", "make hud", "make drivers",
                                             "init drivers", "init collisions", "init game"}));
    log.clear();
    c.Tick();
    c.Tick();
    EXPECT_EQ(log, (std::vector<std::string>{"tick drivers", "tick collisions", "tick game", "tick hud", "tick drivers",
                                             "tick collisions", "tick game", "tick hud"}));
    log.clear();
    // The second Initialize adds no entries, so the list below holds disposals alone. They run in
    // execution order too, Collisions before Game.
    c.Initialize(); // once only
    c.Dispose();
    EXPECT_EQ(log, (std::vector<std::string>{"dispose collisions", "dispose game"}));
    log.clear();
    // Ticking a disposed container does nothing, rather than calling released objects.
    c.Tick();
    EXPECT_TRUE(log.empty());
}

TEST_F(ContainerTest, AFailingTickIsLoggedAndTheOthersStillTick)
{
    Container c;
    // Bound first and so ticked first: Hud can only tick if the exception was caught on the way.
    c.Bind<Faulty, Di::ITickable>().AsSingle();
    c.Bind<Hud, Di::ITickable>().AsSingle();
    c.Initialize();
    log.clear();
    c.Tick();
    EXPECT_EQ(log, std::vector<std::string>{"tick hud"});
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Exception, "tick failed"), 1);
}

// Interfaces from the type description.

class IService {
public:
    virtual ~IService() = default;
    virtual int Value() = 0;
};
class IExtra {
public:
    virtual ~IExtra() = default;
};
class ServiceBase : public IService {
public:
    int Value() override { return 7; }
};
class Service : public ServiceBase, public IExtra, public Di::ITickable {
public:
    void Tick() override { ++ticks; }
    int ticks = 0;
};

// Service's own description names IExtra and ITickable, while IService is described on
// ServiceBase, so the binding has to follow the base class as well.
TEST_F(ContainerTest, BindInterfacesAndSelfToTakesTheDescribedInterfaces)
{
    Reflect::Registry r;
    r.Interface<IService>("DiTest.IService");
    r.Interface<IExtra>("DiTest.IExtra");
    r.Class<ServiceBase>("DiTest.ServiceBase").Implements<IService>();
    r.Class<Service>("DiTest.Service").Base<ServiceBase>().Implements<IExtra>().Implements<Di::ITickable>();
    // The registry is declared before the container and therefore outlives it.
    Container c(r);
    c.BindInterfacesAndSelfTo<Service>().AsSingle();
    EXPECT_THROW(c.BindInterfacesAndSelfTo<Settings>(), DiError); // not described
    c.Initialize();
    Service& service = c.Resolve<Service>();
    EXPECT_EQ(c.Resolve<IService>().Value(), 7);
    // With several base classes the interface parts lie at different addresses, so each pointer is
    // cast to the interface before comparing.
    EXPECT_EQ(&c.Resolve<IService>(), static_cast<IService*>(&service));
    EXPECT_EQ(&c.Resolve<IExtra>(), static_cast<IExtra*>(&service));
    EXPECT_EQ(&c.Resolve<Di::ITickable>(), static_cast<Di::ITickable*>(&service));
    c.Tick();
    EXPECT_EQ(service.ticks, 1);
}

// Counts its injections.
class Counted : public Di::IInjectable {
public:
    void Inject(Container&) override { ++injections; }
    int injections = 0;
};

TEST_F(ContainerTest, EachObjectIsInjectedOnceEvenWhereAnEarlierOneLay)
{
    Container c;
    Counted first;
    c.Inject(first);
    // The container remembers the object, so the second call changes nothing.
    c.Inject(first);
    EXPECT_EQ(first.injections, 1);
    Counted copy = first; // a copy is a new object
    // The copy took over a count of 1; from 0, the 1 below can only come from its own injection.
    copy.injections = 0;
    c.Inject(copy);
    EXPECT_EQ(copy.injections, 1);

    // A new object in the very storage of a destroyed one is still new to the container.
    alignas(Counted) unsigned char storage[sizeof(Counted)];
    auto* before = new (storage) Counted();
    c.Inject(*before);
    before->~Counted();
    auto* after = new (storage) Counted();
    // Its address equals that of the destroyed object, so an address alone cannot tell the
    // container what it has already injected.
    c.Inject(*after);
    EXPECT_EQ(after->injections, 1);
    // Placement new has no matching delete, so the destructor is called by hand.
    after->~Counted();

    Container other; // and another container injects it on its own account
    other.Inject(first);
    EXPECT_EQ(first.injections, 2);
}

} // namespace
} // namespace DiTest
