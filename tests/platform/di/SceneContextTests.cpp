/*
 * Runs the container inside loaded scenes and checks injection, lifecycle order, scene objects and
 * factories. The fixture registers a scene whose builder sets up a context, two installers and
 * some components. Loading it installs the bindings and injects the components before their Awake,
 * and Step then runs frames in which the container's hooks come before those of the components.
 * Loading another scene disposes the container. A journal shared through a file-wide pointer
 * records the order of calls.
 */
#include "platform/di/Container.h"
#include "platform/di/PlaceholderFactory.h"
#include "platform/di/SceneContext.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Template.h"

#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace DiTest {
namespace {

using Di::Container;
using Di::DiError;
using Engine::GameObject;

// The unnamed namespace keeps this journal, Note and Settings apart from those of the same names
// in the plain container tests.
std::vector<std::string>* journal = nullptr;
void Note(const std::string& what)
{
    if (journal) journal->push_back(what);
}

class Settings : public Engine::Behaviour {
public:
    int speed = 5;
};

// Remembers whether its injection came before its Awake.
class Injected : public Engine::Behaviour, public Di::IInjectable {
public:
    // Settings must be bound in the container that injects, or Resolve throws. A set pointer is
    // then Awake's evidence that injection came first.
    void Inject(Container& c) override
    {
        ++injections;
        settings = &c.Resolve<Settings>();
    }
    void Awake() override { injectedBeforeAwake = settings != nullptr; }
    int injections = 0;
    Settings* settings = nullptr;
    bool injectedBeforeAwake = false;
};

// Empty subclasses, so that each can be bound, created and looked up by a type of its own.
class MapGenerator : public Injected {};
class Hud : public Injected {};
class Sparkle : public Injected {};
class IncomeText : public Injected {
public:
    // A separate factory class for each product gives BindFactory and Resolve a distinct type to
    // go by.
    class Factory : public Di::PlaceholderFactory<IncomeText> {};
};
class Car : public Injected {
public:
    class Factory : public Di::PlaceholderFactory<Car> {};
};

// A component whose per-frame hooks come early, but still after the container's.
class Early : public Engine::Behaviour {
public:
    // Far ahead of the default order, to show that the container's Initialize and Tick still come
    // first.
    int ExecutionOrder() const override { return -1000; }
    void Start() override { Note("start early"); }
    void Update() override { Note("update early"); }
};

// Lets GameManager, which has no reference to the scene, look at the Hud. The scene builder sets
// it and the fixture clears it.
Hud* sceneHud = nullptr;

class GameManager : public Di::IInitializable, public Di::ITickable, public Di::IDisposable {
public:
    // Writes "yes" only if the Hud exists and was injected exactly once by the time Initialize
    // runs.
    void Initialize() override { Note(std::string("initialize game, hud injected: ") + (sceneHud && sceneHud->injections == 1 ? "yes" : "no")); }
    void Tick() override { Note("tick game"); }
    void Dispose() override { Note("dispose game"); }
};

class MainInstaller : public Di::MonoInstaller {
public:
    void InstallBindings(Container& c) override
    {
        c.Bind<Settings>().FromInstance(*settings);
        // Only recorded here: the object and its group appear with the first Resolve.
        c.Bind<MapGenerator>().FromNewComponentOnNewGameObject().UnderTransformGroup("Map").AsSingle();
        c.Bind<GameManager, Di::IInitializable, Di::ITickable, Di::IDisposable>().AsSingle().NonLazy();
        c.BindFactory<Car, Car::Factory>().FromNewComponentOnNewGameObject().UnderTransformGroup("Cars");
    }
    // Must be set before the context installs, since InstallBindings dereferences it.
    Settings* settings = nullptr;
};

// A plain installer that the context owns through a unique_ptr, whereas MainInstaller is a
// component of the scene and is passed by reference.
class PrefabInstaller : public Di::Installer {
public:
    explicit PrefabInstaller(Engine::Template income) : income(std::move(income)) {}
    void InstallBindings(Container& c) override
    {
        c.BindFactory<IncomeText, IncomeText::Factory>().FromComponentInNewPrefab(income).UnderTransformGroup("Effects");
        c.Bind<Engine::Template>().WithId("incomeText").FromInstance(income);
    }
    Engine::Template income;
};

class SceneContextTest : public Tests::EngineFixture {
protected:
    SceneContextTest()
    {
        journal = &log;
        // The function fills in the root of each instance. The child Sparkle is there to show that
        // injection reaches below the requested component.
        Engine::Template income("IncomeText", [](GameObject& root) {
            root.AddComponent<IncomeText>();
            GameObject::Create("Sparkle", root.transform())->AddComponent<Sparkle>();
        });
        // The builder runs when the scene is loaded. It captures this, so context and settings
        // point into the scene just built.
        Engine::SceneManager::Register("Arena", [this, income] {
            GameObject* root = GameObject::Create("SceneContext");
            context = root->AddComponent<Di::SceneContext>();
            settings = GameObject::Create("Settings")->AddComponent<Settings>();
            auto* main = root->AddComponent<MainInstaller>();
            main->settings = settings;
            context->AddInstaller(*main);
            context->AddInstaller(std::make_unique<PrefabInstaller>(income));
            // Created after the context was given its installers, yet it has to be injected before
            // its own Awake.
            sceneHud = GameObject::Create("Hud")->AddComponent<Hud>();
            GameObject::Create("Early")->AddComponent<Early>();
        });
        // Loading this one unloads the Arena, which ends its container.
        Engine::SceneManager::Register("Empty", [] {});
        Engine::SceneManager::LoadScene("Arena");
    }
    // The base fixture is torn down after this body and after log is gone, so notes written from
    // then on must find a null journal.
    ~SceneContextTest() override
    {
        journal = nullptr;
        sceneHud = nullptr;
    }
    // Usable only while the Arena is loaded, as the context belongs to that scene.
    Container& container() { return context->container(); }

    std::vector<std::string> log;
    Di::SceneContext* context = nullptr;
    Settings* settings = nullptr;
};

TEST_F(SceneContextTest, SceneComponentsAreInjectedBeforeTheirAwake)
{
    ASSERT_TRUE(context->installed());
    EXPECT_EQ(sceneHud->injections, 1);
    EXPECT_TRUE(sceneHud->injectedBeforeAwake);
    EXPECT_EQ(sceneHud->settings, settings);
    // Equal addresses mean that both requests reached the same template and not two copies.
    EXPECT_EQ(&container().Resolve<Engine::Template>("incomeText").name(), &container().Resolve<Engine::Template>("incomeText").name());
}

// Initialize in the first frame, before any other Start; Tick every frame before the
// components' Update, however early they ask to run.
TEST_F(SceneContextTest, InitializeComesFirstThenTicksPrecedeUpdates)
{
    // Loading has already made the eager GameManager, but Initialize waits for the first frame.
    EXPECT_TRUE(log.empty());
    Step();
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"initialize game, hud injected: yes", "start early", "tick game",
                                             "update early", "tick game", "update early"}));
    log.clear();
    Engine::SceneManager::LoadScene("Empty");
    // No Step is needed: the container is disposed during the load itself.
    EXPECT_EQ(log, std::vector<std::string>{"dispose game"});
}

TEST_F(SceneContextTest, NewComponentOnNewSceneObjectIsMadeOnFirstRequestUnderItsGroup)
{
    EXPECT_EQ(GameObject::Find("MapGenerator"), nullptr);
    MapGenerator& map = container().Resolve<MapGenerator>();
    EXPECT_EQ(map.gameObject()->name(), "MapGenerator");
    ASSERT_NE(map.transform()->parent(), nullptr);
    EXPECT_EQ(map.transform()->parent()->gameObject()->name(), "Map");
    // The group has no parent of its own, so it stands at the root of the scene.
    EXPECT_EQ(map.transform()->parent()->parent(), nullptr);
    EXPECT_TRUE(map.injectedBeforeAwake);
    EXPECT_EQ(&container().Resolve<MapGenerator>(), &map);

    // When a single's scene object is destroyed from outside, the container neither hands out the
    // dead component nor quietly makes another.
    Engine::Object::DestroyImmediate(map.gameObject());
    EXPECT_THROW(container().Resolve<MapGenerator>(), DiError);
}

TEST_F(SceneContextTest, FactoriesMakeInjectedObjectsUnderTheirSceneGroups)
{
    auto& cars = container().Resolve<Car::Factory>();
    // The factory is itself shared, although each Create gives a new object.
    EXPECT_EQ(&cars, &container().Resolve<Car::Factory>());
    Car* first = cars.Create();
    Car* second = cars.Create();
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->gameObject()->name(), "Car");
    EXPECT_EQ(first->transform()->parent()->gameObject()->name(), "Cars");
    // Both cars hang under the same group object, not under two of the same name.
    EXPECT_EQ(first->transform()->parent(), second->transform()->parent());
    EXPECT_TRUE(first->injectedBeforeAwake);
    EXPECT_TRUE(second->injectedBeforeAwake);

    IncomeText* text = container().Resolve<IncomeText::Factory>().Create();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->gameObject()->name(), "IncomeText");
    EXPECT_EQ(text->transform()->parent()->gameObject()->name(), "Effects");
    EXPECT_TRUE(text->injectedBeforeAwake);
    // The other components of the template instance are injected too.
    auto* sparkle = text->GetComponentInChildren<Sparkle>();
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->injections, 1);
    EXPECT_TRUE(sparkle->injectedBeforeAwake);

    // One group object per name, found again after the first use.
    int effectsRoots = 0;
    for (GameObject* root : Engine::SceneManager::GetActiveScene().GetRootGameObjects()) effectsRoots += root->name() == "Effects";
    container().Resolve<IncomeText::Factory>().Create();
    EXPECT_EQ(effectsRoots, 1);
    // Both instances are children of the one group, so the second Create reused it.
    EXPECT_EQ(GameObject::Find("Effects")->transform()->childCount(), 2);
}

TEST_F(SceneContextTest, TemplateWithoutTheComponentFails)
{
    // A container without a scene context, so these failures come from the factory bindings alone.
    Container c;
    Engine::Template empty("Empty", [](GameObject&) {});
    c.BindFactory<Car, Car::Factory>().FromComponentInNewPrefab(empty);
    c.BindFactory<IncomeText, IncomeText::Factory>(); // says nothing
    // Binding and resolving the factory succeed. The missing Car is noticed only once Create has
    // built an instance.
    EXPECT_THROW(c.Resolve<Car::Factory>().Create(), DiError);
    EXPECT_EQ(GameObject::Find("Empty"), nullptr); // the instance was taken away again
    EXPECT_THROW(c.Resolve<IncomeText::Factory>().Create(), DiError);
    // A factory that came from no container has no way to make its product.
    EXPECT_THROW(Car::Factory().Create(), DiError);
}

// A subscriber that is a component and is destroyed without unsubscribing is skipped.
class Listener : public Engine::Behaviour {
public:
    void OnSignal() { ++heard; }
    int heard = 0;
};
struct Ping {};

TEST_F(SceneContextTest, DestroyedComponentSubscribersAreSkipped)
{
    Di::SignalBus bus;
    bus.DeclareSignal<Ping>();
    auto* gone = GameObject::Create("Gone")->AddComponent<Listener>();
    auto* kept = GameObject::Create("Kept")->AddComponent<Listener>();
    bus.Subscribe<Ping>(gone, &Listener::OnSignal);
    bus.Subscribe<Ping>(kept, &Listener::OnSignal);
    // The owned form skips a destroyed owner the same way.
    Engine::Subscription owned = bus.Listen<Ping>(gone, &Listener::OnSignal);
    Engine::Object::DestroyImmediate(gone->gameObject());
    bus.Fire<Ping>();
    // Two of the three subscriptions belong to gone, so a single delivery is left. Only kept can
    // be asked, as gone no longer exists.
    EXPECT_EQ(kept->heard, 1);
}

} // namespace
} // namespace DiTest
