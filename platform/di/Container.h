#pragma once

#include "platform/di/Binding.h"
#include "platform/di/DiError.h"
#include "platform/di/Id.h"
#include "platform/di/Installer.h"
#include "platform/di/Lifecycle.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneGraph.h"
#include "platform/engine/Template.h"
#include "platform/engine/TypeName.h"
#include "platform/reflect/Registry.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace Di {

template <class Concrete, class... Contracts> class BindingBuilder;
template <class T, class TFactory> class FactoryBindingBuilder;

// Constructor injection by a list: a class declares
//   using InjectConstructor = Di::InjectConstructor<Settings&, MapGenerator&, Car::Factory&>;
// and the container resolves each argument (T&: required, T*: nullptr without a binding,
// Container&: the container) and calls that constructor. A class without the list is made
// through a constructor taking Container&, or else its parameterless one.
template <class... Args> struct InjectConstructor {};

// The dependency-injection container of a scene.
//
// Life: installers make bindings; ResolveRoots() then creates the eager (NonLazy) objects and
// injects the given instances, and gathers the objects bound under IInitializable, ITickable
// and IDisposable; Initialize() runs once, Tick() every frame, Dispose() once at the end
// (also on destruction). Lifecycle calls go by execution order (lower first, 0 by default),
// then binding order; an exception from one is logged and the others still run.
//
// The container owns the plain objects it makes (singles and transients alike) until it is
// disposed; components it makes belong to their scene objects.
class Container {
public:
    explicit Container(const Reflect::Registry& registry = Reflect::Registry::Global());
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const Reflect::Registry& registry() const { return *registry_; }

    // Bindings (only before ResolveRoots()).
    // One object answering for every listed contract; made as the first contract's class
    // unless To<Impl>() or a From...() says otherwise. Transient unless AsSingle().
    template <class First, class... More> BindingBuilder<First, First, More...> Bind();
    // The class and every interface its type description lists (its bases' included).
    template <class T> BindingBuilder<T, T> BindInterfacesAndSelfTo();
    // A single TFactory (a PlaceholderFactory<T>) whose Create() makes a T each call.
    template <class T, class TFactory> FactoryBindingBuilder<T, TFactory> BindFactory();
    // Execution order of the lifecycle calls on objects of T (or of a class derived from T);
    // the first declaration matching an object holds.
    template <class T> void BindExecutionOrder(int order);
    void Install(Installer& installer) { installer.InstallBindings(*this); }

    // Resolution. A request without id matches only bindings without id. None, or several,
    // fail with DiError (TryResolve answers nullptr for none).
    template <class T> T& Resolve() { return *static_cast<T*>(ResolveOne(typeid(T), Engine::TypeName(typeid(T)), nullptr, false)); }
    template <class T> T& Resolve(const Id& id) { return *static_cast<T*>(ResolveOne(typeid(T), Engine::TypeName(typeid(T)), &id, false)); }
    template <class T> T* TryResolve() { return static_cast<T*>(ResolveOne(typeid(T), Engine::TypeName(typeid(T)), nullptr, true)); }
    template <class T> T* TryResolve(const Id& id) { return static_cast<T*>(ResolveOne(typeid(T), Engine::TypeName(typeid(T)), &id, true)); }
    // Every binding of T without id, in binding order.
    template <class T> std::vector<T*> ResolveAll();
    template <class T> bool HasBinding() const { return CountBindings(typeid(T), nullptr) > 0; }
    template <class T> bool HasBinding(const Id& id) const { return CountBindings(typeid(T), &id) > 0; }

    // Field and method injection, once per object.
    void Inject(IInjectable& object);
    // Every IInjectable component of the hierarchy, inactive ones included.
    void InjectGameObject(Engine::GameObject& root);
    // Adds a T to the object and injects it before its Awake runs.
    template <class T> T* InstantiateComponent(Engine::GameObject& object);
    // A new scene object (named after T unless a name is given) with a new, injected T.
    template <class T> T* InstantiateComponentOnNewGameObject(std::string name = {}, Engine::Transform* parent = nullptr);
    // A template instance whose components are injected before their Awake runs.
    Engine::GameObject* InstantiateTemplate(const Engine::Template& source, Engine::Transform* parent = nullptr);
    // The scene root object of that name, made when the scene has none; objects made "under a
    // group" become its children.
    Engine::Transform* GroupTransform(const std::string& group);

    // Life.
    void ResolveRoots();
    void Initialize();
    void Tick();
    void Dispose();
    bool started() const { return started_; }
    bool initialized() const { return initialized_; }
    bool disposed() const { return disposed_; }

    // For the builders.
    detail::Binding& NewBinding();
    void CheckOpen() const;

private:
    template <class Concrete, class... Contracts> friend class BindingBuilder;

    struct Order {
        int order;
        bool (*matchesTickable)(ITickable*);
        bool (*matchesInitializable)(IInitializable*);
        bool (*matchesDisposable)(IDisposable*);
    };
    template <class I> struct Live {
        I* object;
        detail::Instance instance;
        std::string name;
        int order;
    };

    void* ResolveOne(std::type_index type, const std::string& name, const Id* id, bool optional);
    std::vector<void*> ResolveEvery(std::type_index type);
    std::size_t CountBindings(std::type_index type, const Id* id) const;
    detail::Instance Instantiate(detail::Binding& binding);
    std::string MakingChain() const;
    template <class I> void Gather(std::vector<Live<I>>& list, const detail::Binding& binding, const detail::Instance& instance);
    template <class I, class Call> void RunEach(std::vector<Live<I>>& list, const char* hook, Call call);

    const Reflect::Registry* registry_;
    std::vector<std::unique_ptr<detail::Binding>> bindings_;
    std::vector<Order> orders_;
    std::vector<const detail::Binding*> makingStack_;
    std::vector<std::shared_ptr<void>> owned_; // in creation order, released in reverse
    // Never reused, unlike an address.
    std::uint64_t serial_ = NextSerial();
    static std::uint64_t NextSerial();
    std::unordered_map<std::string, Engine::Ref<Engine::GameObject>> groups_;
    std::vector<Live<IInitializable>> initializables_;
    std::vector<Live<ITickable>> tickables_;
    std::vector<Live<IDisposable>> disposables_;
    bool started_ = false;
    bool initialized_ = false;
    bool disposed_ = false;
};

namespace detail {

template <class T> struct ArgumentOf {
    static T Get(Container& c) { static_assert(sizeof(T) == 0, "InjectConstructor arguments are T&, T* or Container&"); }
};
template <class T> struct ArgumentOf<T&> {
    static T& Get(Container& c)
    {
        if constexpr (std::is_same_v<std::remove_cv_t<T>, Container>) return c;
        else return c.Resolve<std::remove_cv_t<T>>();
    }
};
template <class T> struct ArgumentOf<T*> {
    static T* Get(Container& c) { return c.TryResolve<std::remove_cv_t<T>>(); }
};

template <class T, class... Args>
std::shared_ptr<T> ConstructWith(Container& c, InjectConstructor<Args...>*)
{
    static_assert(std::is_constructible_v<T, Args...>,
                  "the class's InjectConstructor list does not match one of its constructors");
    // Braces: the arguments are resolved left to right.
    std::tuple<Args...> args{ArgumentOf<Args>::Get(c)...};
    return std::apply([](auto&&... a) { return std::make_shared<T>(std::forward<decltype(a)>(a)...); }, std::move(args));
}

template <class T>
concept HasInjectConstructor = requires { typename T::InjectConstructor; };

// Whether the container can make a T with `new`.
template <class T>
constexpr bool Constructible()
{
    if constexpr (std::is_abstract_v<T> || std::is_base_of_v<Engine::Object, T>) return false;
    else return HasInjectConstructor<T> || std::is_constructible_v<T, Container&> || std::is_default_constructible_v<T>;
}

template <class T>
std::shared_ptr<T> Construct(Container& c)
{
    if constexpr (HasInjectConstructor<T>) return ConstructWith<T>(c, static_cast<typename T::InjectConstructor*>(nullptr));
    else if constexpr (std::is_constructible_v<T, Container&>) return std::make_shared<T>(c);
    else return std::make_shared<T>();
}

template <class T>
void InjectAs(void* object, Container& c)
{
    c.Inject(*static_cast<IInjectable*>(static_cast<T*>(object)));
}

} // namespace detail

template <class T>
std::vector<T*> Container::ResolveAll()
{
    std::vector<T*> out;
    for (void* p : ResolveEvery(typeid(T))) out.push_back(static_cast<T*>(p));
    return out;
}

template <class T>
void Container::BindExecutionOrder(int order)
{
    CheckOpen();
    orders_.push_back(Order{order, [](ITickable* p) { return dynamic_cast<T*>(p) != nullptr; },
                            [](IInitializable* p) { return dynamic_cast<T*>(p) != nullptr; },
                            [](IDisposable* p) { return dynamic_cast<T*>(p) != nullptr; }});
}

template <class T>
T* Container::InstantiateComponent(Engine::GameObject& object)
{
    static_assert(std::is_base_of_v<Engine::Component, T>, "InstantiateComponent adds a component");
    // Awake waits for the end of the scope, so it sees the injected fields.
    Engine::SceneGraph::ConstructionScope scope(Engine::SceneGraph::Current());
    T* component = object.AddComponent<T>();
    if constexpr (std::is_base_of_v<IInjectable, T>) Inject(*component);
    return component;
}

template <class T>
T* Container::InstantiateComponentOnNewGameObject(std::string name, Engine::Transform* parent)
{
    Engine::SceneGraph::ConstructionScope scope(Engine::SceneGraph::Current());
    Engine::GameObject* object = Engine::GameObject::Create(name.empty() ? Engine::ShortTypeName(typeid(T)) : std::move(name), parent);
    return InstantiateComponent<T>(*object);
}

} // namespace Di

#include "platform/di/BindingBuilder.h"
