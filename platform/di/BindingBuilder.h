/*
 * Turns the fluent Bind calls into the type-erased Binding records that a container resolves from.
 * BindingBuilder writes straight into its binding: chiefly the make closure, which creates or
 * hands out the object, and the inject pointer, which says whether field and method injection
 * follows. Set-up calls go through the container's CheckOpen before they change anything. Factory
 * bindings keep their choices in a shared FactorySettings, which is read when a component is
 * created, not when the factory is bound. The Bind templates of Container stand at the end because
 * they need the complete builders.
 */
#pragma once

#include "platform/di/Container.h"
#include "platform/di/PlaceholderFactory.h"

#include <memory>
#include <string>
#include <type_traits>

namespace Di {

namespace detail {

// is_base_of also holds for a private or ambiguous base; such a contract passes this test but
// fails to compile at the cast in SetConcrete.
template <class Contract, class Concrete>
constexpr bool Answers = std::is_same_v<Contract, Concrete> || std::is_base_of_v<Contract, Concrete>;

// Adds the interfaces a type description lists (its bases' too) as contracts of a binding
// whose concrete type is the described one.
void AddDescribedContracts(Binding& binding, const Reflect::TypeDescription& type);

} // namespace detail

// Fluent set-up of one binding, returned by Container::Bind...(). Every call changes the same
// binding; To<>() and FromInstance() answer a builder of the new concrete type.
template <class Concrete, class... Contracts>
class BindingBuilder {
    static_assert((detail::Answers<Contracts, Concrete> && ...), "the concrete class must be or derive from every contract");

public:
    BindingBuilder(Container& container, detail::Binding& binding) : container_(&container), binding_(&binding) {}

    // Made as Impl (constructor injection as Container describes).
    template <class Impl> BindingBuilder<Impl, Contracts...> To()
    {
        static_assert((detail::Answers<Contracts, Impl> && ...), "To<Impl>: Impl must be or derive from every contract");
        static_assert(detail::Constructible<Impl>(),
                      "To<Impl>: Impl cannot be made with new (abstract, a component, or no usable constructor)");
        container_->CheckOpen();
        // Described contracts were taken from the bound class's own description, so they would not
        // fit objects of another class.
        if (binding_->describedContracts) throw DiError("a binding of BindInterfacesAndSelfTo cannot change its class");
        // The new builder works on the same binding, so an id or scope set earlier carries over.
        // SetConcrete and SetNew belong together: the object travels as a void pointer, and the
        // contract casts must start from the very class that make creates.
        BindingBuilder<Impl, Contracts...> next(*container_, *binding_);
        next.SetConcrete();
        next.SetNew();
        return next;
    }

    // An existing object, never made or destroyed by the container; injected once at start.
    // Scene objects and components are checked for being alive on every resolve.
    template <class U> BindingBuilder<U, Contracts...> FromInstance(U& instance)
    {
        static_assert((detail::Answers<Contracts, U> && ...), "FromInstance: the instance must be every contract");
        container_->CheckOpen();
        if (binding_->describedContracts && !std::is_same_v<U, Concrete>)
            throw DiError("a binding of BindInterfacesAndSelfTo takes an instance of exactly its class");
        BindingBuilder<U, Contracts...> next(*container_, *binding_);
        next.SetConcrete();
        U* object = &instance;
        // Stays empty for a plain object, which IsAlive then takes as alive for as long as the
        // pointer is set. The caller therefore has to keep a plain instance alive while the
        // container may hand it out.
        Engine::RefBase handle;
        if constexpr (std::is_base_of_v<Engine::Object, U>) handle = Engine::RefBase(object);
        // Hands out the same pointer at each call, with no owner, so dropping the Instance
        // destroys nothing. The cast goes through const void* so that a const U compiles too.
        binding_->make = [object, handle](Container&) {
            return detail::Instance{const_cast<void*>(static_cast<const void*>(object)), {}, handle};
        };
        binding_->fromInstance = true;
        binding_->scope = Scope::Single;
        if constexpr (std::is_base_of_v<IInjectable, U>) binding_->inject = &detail::InjectAs<U>;
        else binding_->inject = nullptr;
        return next;
    }

    // A new scene object named after the class, with a new component of it (injected before its
    // Awake); a scene root unless UnderTransformGroup().
    BindingBuilder& FromNewComponentOnNewGameObject()
    {
        static_assert(std::is_base_of_v<Engine::Component, Concrete>, "FromNewComponentOnNewGameObject needs a component class");
        container_->CheckOpen();
        // The closure outlives this builder, so it captures the binding and not this; the binding
        // must keep its address. The group is read when the object is made, so UnderTransformGroup
        // may be called before or after this method.
        detail::Binding* binding = binding_;
        binding->make = [binding](Container& c) {
            Engine::Transform* parent = binding->group.empty() ? nullptr : c.GroupTransform(binding->group);
            Concrete* component = c.InstantiateComponentOnNewGameObject<Concrete>({}, parent);
            return detail::Instance{static_cast<void*>(component), {}, Engine::RefBase(component)};
        };
        binding->fromInstance = false;
        binding->inject = nullptr; // made injected
        return *this;
    }
    BindingBuilder& UnderTransformGroup(std::string group)
    {
        container_->CheckOpen();
        binding_->group = std::move(group);
        return *this;
    }

    BindingBuilder& WithId(Id id)
    {
        container_->CheckOpen();
        binding_->id = std::move(id);
        return *this;
    }
    BindingBuilder& AsSingle()
    {
        container_->CheckOpen();
        binding_->scope = Scope::Single;
        return *this;
    }
    BindingBuilder& AsTransient()
    {
        container_->CheckOpen();
        // The make closure of an instance returns one and the same object, so a new object per
        // request is impossible.
        if (binding_->fromInstance) throw DiError("a binding FromInstance is always single");
        binding_->scope = Scope::Transient;
        return *this;
    }
    // Made when the container starts instead of on first request.
    BindingBuilder& NonLazy()
    {
        container_->CheckOpen();
        binding_->nonLazy = true;
        return *this;
    }

private:
    // Builders with other template arguments are unrelated classes, yet To and FromInstance call
    // the private SetConcrete and SetNew of the builder they return.
    friend class Container;
    template <class C, class... Cs> friend class BindingBuilder;

    // The listed contracts, as casts from Concrete (described contracts stay behind them).
    void SetConcrete()
    {
        constexpr std::size_t count = sizeof...(Contracts);
        // The cast goes back to Concrete before going up to the contract: with several bases, a
        // base part can lie at another address than the whole object, and casting the void pointer
        // directly would miss it.
        std::vector<detail::Contract> listed{detail::Contract{
            typeid(Contracts), Engine::TypeName(typeid(Contracts)),
            [](void* p) -> void* { return static_cast<Contracts*>(static_cast<Concrete*>(p)); }}...};
        // Grows the list but never shrinks it, which keeps described contracts behind the listed
        // ones. A Contract has no default constructor because std::type_index has none, so resize
        // needs a filler; the loop below overwrites it.
        if (binding_->contracts.size() < count) binding_->contracts.resize(count, listed[0]);
        for (std::size_t i = 0; i < count; ++i) binding_->contracts[i] = listed[i];
        binding_->concreteName = Engine::TypeName(typeid(Concrete));
    }
    void SetNew()
    {
        binding_->make = [](Container& c) {
            std::shared_ptr<Concrete> object = detail::Construct<Concrete>(c);
            // The owner shares the count of the typed pointer, so Concrete is destroyed properly
            // even though the type is erased.
            return detail::Instance{static_cast<void*>(object.get()), std::shared_ptr<void>(object), {}};
        };
        // Clears what an earlier FromInstance set, so AsTransient is accepted again.
        binding_->fromInstance = false;
        if constexpr (std::is_base_of_v<IInjectable, Concrete>) binding_->inject = &detail::InjectAs<Concrete>;
        else binding_->inject = nullptr;
    }

    Container* container_;
    detail::Binding* binding_;
};

namespace detail {

// How one factory makes its components, shared between the set-up builder and the factory. The
// prefab matters just for ComponentInNewTemplate; an empty group means no parent.
struct FactorySettings {
    enum class Source { None, NewComponentOnNewGameObject, ComponentInNewTemplate };
    Source source = Source::None;
    Engine::Template prefab;
    std::string group;
};

template <class T>
T* MakeFromFactory(Container& c, const FactorySettings& settings)
{
    if constexpr (std::is_base_of_v<Engine::Component, T>) {
        Engine::Transform* parent = settings.group.empty() ? nullptr : c.GroupTransform(settings.group);
        switch (settings.source) {
        case FactorySettings::Source::NewComponentOnNewGameObject:
            return c.InstantiateComponentOnNewGameObject<T>({}, parent);
        case FactorySettings::Source::ComponentInNewTemplate: {
            Engine::GameObject* root = c.InstantiateTemplate(settings.prefab, parent);
            T* component = root->GetComponentInChildren<T>(true);
            if (component == nullptr) {
                // The template has been instantiated by now, so it is removed before the throw;
                // otherwise each failed creation would leave a stray object behind.
                Engine::Object::DestroyImmediate(root);
                throw DiError("the template '" + settings.prefab.name() + "' has no " + Engine::TypeName(typeid(T)) +
                              " component");
            }
            return component;
        }
        // Falls through to the throw below. A factory whose set-up never chose a source thus fails
        // when it is asked for a component, not when it is bound.
        case FactorySettings::Source::None: break;
        }
    }
    throw DiError("the factory of " + Engine::TypeName(typeid(T)) +
                  " says nothing about how to make one: use FromNewComponentOnNewGameObject or FromComponentInNewPrefab");
}

} // namespace detail

// Set-up of a factory binding, returned by Container::BindFactory<T, TFactory>().
template <class T, class TFactory>
class FactoryBindingBuilder {
    static_assert(std::is_base_of_v<Engine::Component, T>, "factories make components");

public:
    FactoryBindingBuilder(Container& container, std::shared_ptr<detail::FactorySettings> settings)
        : container_(&container), settings_(std::move(settings))
    {
    }

    FactoryBindingBuilder& FromNewComponentOnNewGameObject()
    {
        container_->CheckOpen();
        settings_->source = detail::FactorySettings::Source::NewComponentOnNewGameObject;
        return *this;
    }
    // Each Create() instantiates the template and answers its first T (the root's first).
    FactoryBindingBuilder& FromComponentInNewPrefab(Engine::Template prefab)
    {
        container_->CheckOpen();
        // An empty template is refused during set-up, where the mistake is made, and not at the
        // first creation.
        if (!prefab.IsValid()) throw DiError("the factory of " + Engine::TypeName(typeid(T)) + " was given an empty template");
        settings_->source = detail::FactorySettings::Source::ComponentInNewTemplate;
        settings_->prefab = std::move(prefab);
        return *this;
    }
    FactoryBindingBuilder& UnderTransformGroup(std::string group)
    {
        container_->CheckOpen();
        settings_->group = std::move(group);
        return *this;
    }

private:
    Container* container_;
    std::shared_ptr<detail::FactorySettings> settings_;
};

// First serves as both the concrete class and the first contract: Bind<Car, IDriver>() makes a Car
// and answers for Car and IDriver.
template <class First, class... More>
BindingBuilder<First, First, More...> Container::Bind()
{
    CheckOpen();
    BindingBuilder<First, First, More...> builder(*this, NewBinding());
    builder.SetConcrete();
    // An abstract class or a component cannot be made with new, so make stays empty until To,
    // FromInstance or FromNewComponentOnNewGameObject fills it.
    if constexpr (detail::Constructible<First>()) builder.SetNew();
    return builder;
}

template <class T>
BindingBuilder<T, T> Container::BindInterfacesAndSelfTo()
{
    CheckOpen();
    // Looked up before Bind, so an undescribed class throws without leaving a half-filled binding
    // in the container.
    const Reflect::TypeDescription* type = registry_->Find(typeid(T));
    if (type == nullptr)
        throw DiError("BindInterfacesAndSelfTo<" + Engine::TypeName(typeid(T)) +
                      ">: the class is not described; register it with its interfaces");
    BindingBuilder<T, T> builder = Bind<T>();
    detail::AddDescribedContracts(*builder.binding_, *type);
    // From here on To throws, and FromInstance accepts an instance of exactly T.
    builder.binding_->describedContracts = true;
    return builder;
}

template <class T, class TFactory>
FactoryBindingBuilder<T, TFactory> Container::BindFactory()
{
    static_assert(std::is_base_of_v<PlaceholderFactory<T>, TFactory>, "BindFactory<T, TFactory>: TFactory must be a PlaceholderFactory<T>");
    static_assert(detail::Constructible<TFactory>(), "BindFactory: the factory class cannot be made");
    CheckOpen();
    auto settings = std::make_shared<detail::FactorySettings>();
    // The binding is for the factory itself, not for T. Its make closure is then replaced, while
    // the inject pointer that Bind chose for the factory class stays.
    BindingBuilder<TFactory, TFactory> builder = Bind<TFactory>();
    builder.AsSingle();
    builder.binding_->make = [settings](Container& c) {
        std::shared_ptr<TFactory> factory = detail::Construct<TFactory>(c);
        // Settings are captured as a shared pointer, so choices made on the returned builder after
        // this call still reach the factory. The container is captured by reference, so the
        // factory must not be used once the container is gone.
        static_cast<PlaceholderFactory<T>&>(*factory).make_ = [&c, settings]() { return detail::MakeFromFactory<T>(c, *settings); };
        return detail::Instance{static_cast<void*>(factory.get()), std::shared_ptr<void>(factory), {}};
    };
    return FactoryBindingBuilder<T, TFactory>(*this, settings);
}

} // namespace Di
