/*
 * Holds the registry and the builders that turn C++ members into descriptions usable without
 * knowing their types. Record, Class and the other entry points create a description through
 * NewType, fill in size, base and boxing functions, and return a builder that appends members to
 * it. Member pointers and callables are wrapped so that they work on void* and Value, with the
 * template arguments restoring the real types inside. Descriptions refer to one another by
 * std::type_index and registry, which lets a field's type be registered after the field itself.
 */
#pragma once

// The registry of run-time type descriptions.
//
// Every record, enum and reflected class is registered once, beside its definition, by a
// builder call inside an explicit per-module registration function. The order of those calls
// is the definition order that type scans report:
//
//   void RegisterMyModuleTypes(Reflect::Registry& r)
//   {
//       r.Enum<Colour>("Game.Colour").Value("Red", Colour::Red).Value("Blue", Colour::Blue);
//       r.Record<Position>("Game.Position", Reflect::Kind::ComponentRecord)
//           .Field("x", &Position::x)
//           .Field("y", &Position::y);
//       r.Class<Car>("Game.Car")
//           .Base<Vehicle>()
//           .Field("speed", &Car::speed)
//           .Property("Length", &Car::Length)                 // no setter
//           .Method("Grow", &Car::Grow, {.parameterNames = {"amount"}})
//           .StaticMethod("Create", &Car::Create);
//   }
//
// Full names are "Namespace.Name", with "+" before the name of a nested type
// ("Game.Chest+State"). A Registry can be created per test; the game uses Registry::Global().
// Non-public members are registered from inside the class (a static registration function).

#include "platform/reflect/Boxing.h"
#include "platform/reflect/TypeDescription.h"

#include <cstring>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Reflect {

// Stands for an open generic class template in registrations: Open<GameRoot>.
template <template <class...> class G> struct Open {};

// Per-member options of the builders, given with designated initialisers:
//   .Field("secret", &T::secret, {.access = Reflect::Access::Private, .nonSerialized = true})
struct MemberOptions {
    Access access = Access::Public;
    std::optional<Access> setterAccess = {}; // a property whose setter is less visible
    // The virtual and abstract flags are read by NewMethod alone, and an abstract method counts as
    // virtual without saying so.
    bool isVirtual = false;
    bool isAbstract = false;
    bool nonSerialized = false;  // adds NonSerializedAttribute
    bool serializeField = false; // adds SerializeFieldAttribute
    // Names are matched by position; a parameter without one is called "arg" plus its index.
    std::vector<std::string> parameterNames = {};
    AttributeList attributes = {};
};

template <class T> class TypeBuilder;
template <class E> class EnumBuilder;

class Registry {
public:
    static constexpr const char* kSystemModule = "System";
    static constexpr const char* kDefaultOwnModule = "Roadix";

    // Starts with the system module (the primitives, System.String, System.Object...) and an
    // empty own module of the given name, which receives registrations.
    explicit Registry(std::string ownModuleName = kDefaultOwnModule);
    ~Registry();
    // Descriptions and their type references point back at the registry, so a copy would hold
    // pointers into the original.
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // The process-wide registry the game registers into at start-up.
    static Registry& Global();

    // Modules in load order: "System", the own module, then any added.
    std::vector<const Module*> Modules() const;
    const Module& OwnModule() const { return *own_; }
    const Module& SystemModule() const { return *system_; }
    // Appends a module; registrations go into it until EndModule().
    void BeginModule(std::string name);
    void EndModule();

    template <class T> TypeBuilder<T> Record(std::string fullName, Kind kind = Kind::Record);
    template <class T> TypeBuilder<T> Class(std::string fullName);
    template <class T> TypeBuilder<T> Interface(std::string fullName);
    template <class E> EnumBuilder<E> Enum(std::string fullName);
    // An open generic class (or interface), e.g.
    // GenericDefinition<Open<GameRoot>>("HalvornTools.ECSGame.GameRoot`1").Base<GameRoot>().
    template <class Tag>
    TypeBuilder<Tag> GenericDefinition(std::string fullName, int parameterCount = 1, Kind kind = Kind::Class);
    // A constructed generic class, linked to its definition; named after the definition and the
    // (already described) arguments: "Ns.GameRoot`1[Game.CarRoot]". Not listed in any module,
    // as the class library does not list constructed types.
    template <class T, class DefinitionTag, class... Args> TypeBuilder<T> Constructed();
    // The description of std::vector<E> ("System.Collections.Generic.List`1[E's full name]").
    template <class E> const TypeDescription& List();

    const TypeDescription* Find(std::type_index type) const;
    template <class T> const TypeDescription* Find() const { return Find(typeid(T)); }
    // Fails with InvalidOperationError when T is not described.
    template <class T> const TypeDescription& Get() const;
    // The declared name of an enumeration value (its number when none is); E must be described.
    template <class E> std::string EnumText(E value) const
    {
        static_assert(std::is_enum_v<E>, "EnumText names enumeration values");
        return Get<E>().EnumValueText(static_cast<std::int64_t>(value));
    }
    // Any description, constructed generics and lists included; the last registered wins.
    const TypeDescription* FindByFullName(std::string_view fullName) const;
    // The constructor registers both built-in types, so these lookups can be dereferenced without
    // a test.
    const TypeDescription& ObjectType() const { return *Find<detail::ObjectTag>(); }
    const TypeDescription& VoidType() const { return *Find(typeid(void)); }
    // The description of a boxed value's type; nullptr for null.
    const TypeDescription* DescriptionOf(const Value& value) const;

    // A boxed copy of a value (records copied, objects copied into a new owned object).
    template <class T> Value Box(const T& value) const;
    // A reference to an existing object, typed by its dynamic class when that is described.
    template <class T> Value Ref(T& object) const;

    // For the builders.
    TypeDescription& NewType(std::string fullName, Kind kind, std::type_index cppType, bool listed);
    void AddAlias(std::type_index alias, const TypeDescription& type);

private:
    void RegisterBuiltins();
    void NameListsOf(const TypeDescription& element);

    // Owns the descriptions; the modules and the two maps below hold plain pointers to them.
    std::deque<std::unique_ptr<TypeDescription>> types_;
    std::vector<std::unique_ptr<Module>> modules_;
    Module* system_ = nullptr;
    Module* own_ = nullptr;
    // The module that receives listed types, moved by BeginModule and EndModule.
    Module* target_ = nullptr;
    // Aliases are stored here too, so several C++ types may lead to one description.
    std::unordered_map<std::type_index, TypeDescription*> byCppType_;
    std::unordered_map<std::string, TypeDescription*> byFullName_;
};

namespace detail {

// Rebuilds the member pointer from the bytes stored in the description; T, C and F have to be the
// same as when Field stored them.
template <class T, class C, class F>
void* FieldAddress(const unsigned char* storage, void* instance)
{
    F C::*member;
    std::memcpy(static_cast<void*>(&member), storage, sizeof member);
    // The void* is the address of a T, so it is cast to T first and then to C. Casting straight to
    // C would miss the offset of a base that does not start the object.
    C* object = static_cast<C*>(static_cast<T*>(instance));
    return const_cast<void*>(static_cast<const void*>(std::addressof(object->*member)));
}

// The same storage holds an ordinary pointer for a static variable, so the instance argument is
// ignored.
template <class F>
void* StaticAddress(const unsigned char* storage, void*)
{
    F* variable;
    std::memcpy(static_cast<void*>(&variable), storage, sizeof variable);
    return const_cast<void*>(static_cast<const void*>(variable));
}

// Moves the address to the base part of the object: if Base begins 16 bytes into Derived, the
// result is p plus 16. p must point at a Derived.
template <class Derived, class Base>
void* Upcast(void* p)
{
    return static_cast<Base*>(static_cast<Derived*>(p));
}

// Stores plain function pointers, so that code with just a description and a void* can box and
// unbox a T.
template <class T>
void SetValueOps(TypeDescription& d)
{
    d.boxFn = &Boxer<T>::Box;
    d.boxCopyFn = &Boxer<T>::BoxCopy;
    d.unboxFn = &Boxer<T>::Unbox;
}

// A TypeRef for the type a member of C++ type F declares; std::vector fields make sure their
// list description exists.
template <class F>
TypeRef DeclaredRef(Registry& registry)
{
    using D = DeclaredOfT<F>;
    // Nested vectors are handled by recursion: a field of std::vector<std::vector<int>> describes
    // the outer list, which in turn describes the inner one. Other types are not registered here,
    // merely referred to.
    if constexpr (IsVector<D>::value) registry.template List<typename IsVector<D>::element>();
    return TypeRef{typeid(D), &registry};
}

template <class Tuple> struct TupleRefs;
template <class... A> struct TupleRefs<std::tuple<A...>> {
    // Given the names {"amount"} and two parameters, the result is named "amount" and "arg1". The
    // comma fold runs from left to right, which keeps i in step with the parameters. References
    // and const are stripped, so const T& is described as T.
    static std::vector<ParameterDescription> Make(Registry& registry, const std::vector<std::string>& names)
    {
        std::vector<ParameterDescription> out;
        std::size_t i = 0;
        ((out.push_back(ParameterDescription{i < names.size() ? names[i] : "arg" + std::to_string(i),
                                             DeclaredRef<std::remove_cvref_t<A>>(registry)}),
          ++i),
         ...);
        return out;
    }
};

void CheckArgumentCount(const MethodDescription& method, std::size_t given, std::size_t expected);

// Calls fn with boxed arguments unboxed to the parameter types A..., after `leading` (the
// target object, when there is one).
template <class R, class Tuple> struct BoxedCall;
// R and A... are the callee's return and parameter types. args must hold one value for each
// parameter, since the elements are picked by index without a size test here.
template <class R, class... A> struct BoxedCall<R, std::tuple<A...>> {
    template <class Fn, class... Leading>
    static Value Call(const TypeRef& returnType, Fn& fn, std::span<const Value> args, Leading&&... leading)
    {
        return CallIndexed(returnType, fn, args, std::index_sequence_for<A...>{}, std::forward<Leading>(leading)...);
    }
    template <class Fn, std::size_t... I, class... Leading>
    static Value CallIndexed(const TypeRef& returnType, Fn& fn, std::span<const Value> args, std::index_sequence<I...>,
                             Leading&&... leading)
    {
        // A void call yields no expression that could be passed on, so it gets its own branch and
        // returns a null Value.
        if constexpr (std::is_void_v<R>) {
            std::invoke(fn, std::forward<Leading>(leading)..., ArgumentFrom<A>(args[I])...);
            return Value();
        } else {
            return ResultToValue<R>(returnType,
                                    std::invoke(fn, std::forward<Leading>(leading)..., ArgumentFrom<A>(args[I])...));
        }
    }
};

} // namespace detail

// A light handle of two pointers. Each call writes at once into the description the registry owns,
// so there is no finishing step, and a builder may be dropped or stored at any time while the
// registry lives.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(Registry& registry, TypeDescription& type) : registry_(&registry), type_(&type) {}

    TypeDescription& Description() const { return *type_; }

    // The base class. An open generic definition has no C++ objects, so it may name a base
    // that its tag type does not derive from.
    template <class B> TypeBuilder& Base()
    {
        if constexpr (std::is_base_of_v<B, T>) {
            type_->base = TypeDescription::Link{{typeid(B), registry_}, &detail::Upcast<T, B>};
        } else {
            // Whether a type is a generic definition is known at run time only, so this mismatch
            // throws instead of failing to compile. ObjectTag is let through because described
            // classes do not derive from it in C++.
            if (!type_->isGenericDefinition && !std::is_same_v<B, detail::ObjectTag>)
                throw InvalidOperationError(type_->fullName + ": Base<B> needs a C++ base class");
            // Without a C++ base there is no address to adjust, hence the null upcast.
            type_->base = TypeDescription::Link{{typeid(B), registry_}, nullptr};
        }
        return *this;
    }
    template <class I> TypeBuilder& Implements()
    {
        static_assert(std::is_base_of_v<I, T>, "Implements<I>: T must derive from I");
        // Interfaces are added to a list, whereas Base replaces the link set before it.
        type_->interfaces.push_back(TypeDescription::Link{{typeid(I), registry_}, &detail::Upcast<T, I>});
        return *this;
    }
    TypeBuilder& Abstract(bool value = true)
    {
        type_->isAbstract = value;
        return *this;
    }
    TypeBuilder& Serializable()
    {
        type_->attributes.push_back(std::make_shared<SerializableAttribute>());
        return *this;
    }
    TypeBuilder& SetAccess(Access access)
    {
        type_->access = access;
        return *this;
    }
    TypeBuilder& Attribute(AttributePtr attribute)
    {
        type_->attributes.push_back(std::move(attribute));
        return *this;
    }

    // An instance field; C may be T or a base of T (a member inherited in C++ but described here).
    template <class C, class F> TypeBuilder& Field(std::string name, F C::*member, MemberOptions options = {})
    {
        static_assert(std::is_base_of_v<C, T> || std::is_same_v<C, T>);
        // Some compilers use larger member pointers for classes with multiple or virtual
        // inheritance. A pointer that does not fit the fixed storage is caught here at compile
        // time.
        static_assert(sizeof(member) <= sizeof(FieldDescription::memberPointer));
        auto field = std::make_unique<FieldDescription>();
        Fill(*field, std::move(name), options);
        field->declared = detail::DeclaredRef<F>(*registry_);
        field->holdsReference = detail::HoldsReference<F>;
        // A const member is marked init-only, which also keeps it out of the binary object graph.
        field->isInitOnly = std::is_const_v<F>;
        field->isNullable = detail::IsOptional<std::remove_cv_t<F>>::value;
        // The bytes of the member pointer are copied because its type cannot be named in the
        // description. FieldAddress<T, C, F>, set next, is the matching way to read them back.
        std::memcpy(field->memberPointer, static_cast<const void*>(&member), sizeof member);
        field->addressFn = &detail::FieldAddress<T, C, F>;
        // Const is removed so that a const int member is boxed in the same way as an int.
        field->boxFn = &detail::Boxer<std::remove_cv_t<F>>::Box;
        field->unboxFn = &detail::Boxer<std::remove_cv_t<F>>::Unbox;
        // Measures the offset by asking for the field's address inside a zeroed buffer and
        // subtracting the start: for a record of two floats this gives 0 and 4. The member pointer
        // and addressFn must be set before this. The run-time test is needed because Class can
        // also register a type that is trivially copyable; such a type gets no offset.
        if constexpr (std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>) {
            if (type_->IsStruct()) {
                alignas(T) unsigned char probe[sizeof(T)] = {};
                field->offset = static_cast<std::size_t>(static_cast<unsigned char*>(field->Address(probe)) - probe);
            }
        }
        type_->fields.push_back(std::move(field));
        return *this;
    }

    template <class F> TypeBuilder& StaticField(std::string name, F* variable, MemberOptions options = {})
    {
        auto field = std::make_unique<FieldDescription>();
        Fill(*field, std::move(name), options);
        field->isStatic = true;
        field->declared = detail::DeclaredRef<F>(*registry_);
        field->holdsReference = detail::HoldsReference<F>;
        field->isInitOnly = std::is_const_v<F>;
        field->isNullable = detail::IsOptional<std::remove_cv_t<F>>::value;
        // The pointer is stored, not the value, so the variable has to live as long as the
        // description is used.
        std::memcpy(field->memberPointer, static_cast<const void*>(&variable), sizeof variable);
        field->addressFn = &detail::StaticAddress<F>;
        field->boxFn = &detail::Boxer<std::remove_cv_t<F>>::Box;
        field->unboxFn = &detail::Boxer<std::remove_cv_t<F>>::Unbox;
        type_->fields.push_back(std::move(field));
        return *this;
    }

    // A read-only property: getter is a const member function or a callable taking const T&.
    template <class G> TypeBuilder& Property(std::string name, G getter, MemberOptions options = {})
    {
        using F = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        // F is what the getter returns without const and reference, so a getter returning const
        // std::string& declares System.String. Options given in braces cannot be deduced as a
        // setter, so such a call selects this overload and not the next one.
        auto& p = NewProperty<F>(std::move(name), options, false);
        AddGetter<F>(p, std::move(getter));
        return *this;
    }
    // A read-write property: setter is a member function or a callable taking (T&, value).
    template <class G, class S> TypeBuilder& Property(std::string name, G getter, S setter, MemberOptions options = {})
    {
        using F = std::remove_cvref_t<std::invoke_result_t<G, const T&>>;
        auto& p = NewProperty<F>(std::move(name), options, false);
        AddGetter<F>(p, std::move(getter));
        // The setter receives a value converted to F, the getter's type, even if its own parameter
        // type differs.
        AddSetter<F>(p, std::move(setter));
        return *this;
    }
    template <class F, class S> TypeBuilder& WriteOnlyProperty(std::string name, S setter, MemberOptions options = {})
    {
        // A setter does not reveal the property type, so the caller names it:
        // WriteOnlyProperty<float>("Speed", setter).
        auto& p = NewProperty<F>(std::move(name), options, false);
        AddSetter<F>(p, std::move(setter));
        return *this;
    }
    // Static properties: getter F(), setter void(F).
    template <class G> TypeBuilder& StaticProperty(std::string name, G getter, MemberOptions options = {})
    {
        using F = std::remove_cvref_t<std::invoke_result_t<G>>;
        auto& p = NewProperty<F>(std::move(name), options, true);
        AddStaticGetter<F>(p, std::move(getter));
        return *this;
    }
    template <class G, class S>
    TypeBuilder& StaticProperty(std::string name, G getter, S setter, MemberOptions options = {})
    {
        using F = std::remove_cvref_t<std::invoke_result_t<G>>;
        auto& p = NewProperty<F>(std::move(name), options, true);
        AddStaticGetter<F>(p, std::move(getter));
        p.hasSetter = true;
        // Written out here because AddSetter passes the target object as first argument, which a
        // static setter does not take.
        p.setter = [setter = std::move(setter)](void*, const Value*, const Value& value) {
            std::invoke(setter, detail::ArgumentFrom<F>(value));
        };
        return *this;
    }
    // The indexer, a property named "Item" with one index parameter: getter (const T&, Index),
    // setter (T&, Index, value).
    template <class Index, class G> TypeBuilder& Indexer(G getter, MemberOptions options = {})
    {
        using F = std::remove_cvref_t<std::invoke_result_t<G, const T&, Index>>;
        // The fixed name makes the indexer findable; its index type is recorded by AddIndexGetter.
        auto& p = NewProperty<F>("Item", options, false);
        AddIndexGetter<Index, F>(p, std::move(getter));
        return *this;
    }
    template <class Index, class G, class S> TypeBuilder& Indexer(G getter, S setter, MemberOptions options = {})
    {
        using F = std::remove_cvref_t<std::invoke_result_t<G, const T&, Index>>;
        auto& p = NewProperty<F>("Item", options, false);
        AddIndexGetter<Index, F>(p, std::move(getter));
        p.hasSetter = true;
        // The index is dereferenced without a test, so an indexer's accessors must be called with
        // one.
        p.setter = [setter = std::move(setter)](void* instance, const Value* index, const Value& value) {
            std::invoke(setter, *static_cast<T*>(instance), index->As<Index>(), detail::ArgumentFrom<F>(value));
        };
        return *this;
    }

    // An instance method: a member function pointer, or a callable whose first parameter is T&
    // (or const T&).
    template <class M> TypeBuilder& Method(std::string name, M method, MemberOptions options = {})
    {
        using Traits = detail::CallableTraits<M>;
        using Params = std::conditional_t<Traits::isMember, typename Traits::Args,
                                          typename detail::TupleTail<typename Traits::Args>::type>;
        using R = typename Traits::Return;
        // Params leaves out the target: a callable taking (Car&, float) is described with one
        // parameter, the float. A member function pointer has no target among its arguments, so
        // its list is used whole.
        auto& m = NewMethod<Params, R>(std::move(name), options, false);
        // The return type is copied into the closure. The lambda is mutable because Call takes the
        // callable by non-const reference, which also admits function objects that change their
        // own state.
        m.invoker = [ret = m.returnType, method = std::move(method)](void* target, std::span<const Value> args,
                                                                     const TypeDescription*) mutable {
            // target must be the address of the T part of the object, since a void* cannot be
            // adjusted here. To call it on a derived object, upcast first.
            return detail::BoxedCall<R, Params>::Call(ret, method, args, *static_cast<T*>(target));
        };
        return *this;
    }
    template <class M> TypeBuilder& StaticMethod(std::string name, M function, MemberOptions options = {})
    {
        using Traits = detail::CallableTraits<M>;
        using Params = typename Traits::Args;
        using R = typename Traits::Return;
        auto& m = NewMethod<Params, R>(std::move(name), options, true);
        m.invoker = [ret = m.returnType, function = std::move(function)](void*, std::span<const Value> args,
                                                                         const TypeDescription*) mutable {
            // No leading argument is passed, so the first boxed value becomes the function's first
            // parameter.
            return detail::BoxedCall<R, Params>::Call(ret, function, args);
        };
        return *this;
    }
    // A static method with one generic parameter; impl receives the type argument and the
    // arguments, already checked for their count, and returns the boxed result.
    template <class R, class... Params>
    TypeBuilder& StaticGenericMethod(std::string name,
                                     std::function<Value(const TypeDescription& typeArgument, std::span<const Value> args)> impl,
                                     MemberOptions options = {})
    {
        // R and Params serve the description alone; impl gets the values still boxed and unboxes
        // them itself.
        auto& m = NewMethod<std::tuple<Params...>, R>(std::move(name), options, true);
        m.genericParameterCount = 1;
        m.invoker = [impl = std::move(impl)](void*, std::span<const Value> args, const TypeDescription* typeArgument) {
            // Tested before the dereference below, as the type argument is a pointer that callers
            // of ordinary methods may leave null.
            if (typeArgument == nullptr) throw InvalidOperationError("a generic method needs its type argument");
            return impl(*typeArgument, args);
        };
        return *this;
    }
    // A public constructor taking Args...; the parameterless one of a default-constructible,
    // non-abstract class is added without asking.
    template <class... Args> TypeBuilder& Constructor(MemberOptions options = {})
    {
        static_assert(std::is_constructible_v<T, Args...>);
        auto c = std::make_unique<ConstructorDescription>();
        c->declaringType = type_;
        c->access = options.access;
        c->attributes = options.attributes;
        c->parameters = detail::TupleRefs<std::tuple<Args...>>::Make(*registry_, options.parameterNames);
        // The closure keeps the description pointer and not the builder, which is often a
        // temporary gone by the time an object is created.
        const TypeDescription* self = type_;
        c->creator = [self](std::span<const Value> args) {
            // The null tuple pointer is never read. It carries Args... into the call so that both
            // packs, Args and I, can be deduced.
            return CreateWith(self, args, std::index_sequence_for<Args...>{}, static_cast<std::tuple<Args...>*>(nullptr));
        };
        type_->constructors.push_back(std::move(c));
        return *this;
    }

private:
    // Unboxes the arguments, builds the object on the heap and returns an owning reference typed
    // by self.
    template <class... Args, std::size_t... I>
    static Value CreateWith(const TypeDescription* self, std::span<const Value> args, std::index_sequence<I...>,
                            std::tuple<Args...>*)
    {
        // Has to come before the arguments are picked by index below.
        if (args.size() != sizeof...(Args))
            throw InvalidOperationError("constructor of " + self->fullName + " takes " + std::to_string(sizeof...(Args)) +
                                        " arguments, " + std::to_string(args.size()) + " given");
        auto object = std::make_shared<T>(detail::ArgumentFrom<Args>(args[I])...);
        // The aliasing constructor of shared_ptr shares ownership with object while exposing a
        // void*, so the last release still runs T's destructor.
        return ObjectRef{self, std::shared_ptr<void>(object, static_cast<void*>(object.get()))};
    }

    // Sets what fields, properties and methods have in common. The caller's attributes are
    // assigned first and the two marker attributes added after, since the assignment would wipe
    // out anything already there.
    void Fill(MemberDescription& member, std::string name, const MemberOptions& options)
    {
        member.name = std::move(name);
        member.declaringType = type_;
        member.access = options.access;
        member.attributes = options.attributes;
        if (options.nonSerialized) member.attributes.push_back(std::make_shared<NonSerializedAttribute>());
        if (options.serializeField) member.attributes.push_back(std::make_shared<SerializeFieldAttribute>());
    }

    // Creates the property without accessors; the calling method then adds a getter, a setter or
    // both through the returned reference. That reference outlives later additions because the
    // vector holds unique_ptrs.
    template <class F> PropertyDescription& NewProperty(std::string name, const MemberOptions& options, bool isStatic)
    {
        auto p = std::make_unique<PropertyDescription>();
        Fill(*p, std::move(name), options);
        p->isStatic = isStatic;
        p->declared = detail::DeclaredRef<F>(*registry_);
        p->getterAccess = options.access;
        // Without an access of its own the setter is as visible as the property.
        p->setterAccess = options.setterAccess.value_or(options.access);
        type_->properties.push_back(std::move(p));
        return *type_->properties.back();
    }

    template <class F, class G> void AddGetter(PropertyDescription& p, G getter)
    {
        p.hasGetter = true;
        p.getter = [ref = p.declared, getter = std::move(getter)](const void* instance, const Value*) {
            // The result type is taken from the call itself and not from F, so ResultToValue sees
            // whether the getter returns a reference or a value.
            return detail::ResultToValue<decltype(std::invoke(getter, *static_cast<const T*>(instance)))>(
                ref, std::invoke(getter, *static_cast<const T*>(instance)));
        };
    }
    template <class F, class G> void AddStaticGetter(PropertyDescription& p, G getter)
    {
        p.hasGetter = true;
        p.getter = [ref = p.declared, getter = std::move(getter)](const void*, const Value*) {
            return detail::ResultToValue<decltype(std::invoke(getter))>(ref, std::invoke(getter));
        };
    }
    template <class Index, class F, class G> void AddIndexGetter(PropertyDescription& p, G getter)
    {
        // Setting the index type is what tells an indexer apart from a plain property; the getter
        // then unboxes the index before each call.
        p.indexType = detail::DeclaredRef<Index>(*registry_);
        p.hasGetter = true;
        p.getter = [ref = p.declared, getter = std::move(getter)](const void* instance, const Value* index) {
            return detail::ResultToValue<decltype(std::invoke(getter, *static_cast<const T*>(instance), index->As<Index>()))>(
                ref, std::invoke(getter, *static_cast<const T*>(instance), index->As<Index>()));
        };
    }
    template <class F, class S> void AddSetter(PropertyDescription& p, S setter)
    {
        p.hasSetter = true;
        // instance must point at the T part of the object, as in Method. The index argument is
        // ignored.
        p.setter = [setter = std::move(setter)](void* instance, const Value*, const Value& value) {
            std::invoke(setter, *static_cast<T*>(instance), detail::ArgumentFrom<F>(value));
        };
    }

    // Fills in everything except the invoker, which the caller must assign before the method can
    // be called.
    template <class Params, class R>
    MethodDescription& NewMethod(std::string name, const MemberOptions& options, bool isStatic)
    {
        auto m = std::make_unique<MethodDescription>();
        Fill(*m, std::move(name), options);
        m->isStatic = isStatic;
        m->isVirtual = options.isVirtual || options.isAbstract;
        m->isAbstract = options.isAbstract;
        m->parameters = detail::TupleRefs<Params>::Make(*registry_, options.parameterNames);
        // void has no DeclaredRef; its type reference leads to System.Void, which each registry
        // describes on construction.
        if constexpr (std::is_void_v<R>) m->returnType = TypeRef{typeid(void), registry_};
        else m->returnType = detail::DeclaredRef<std::remove_cvref_t<R>>(*registry_);
        type_->methods.push_back(std::move(m));
        return *type_->methods.back();
    }

    Registry* registry_;
    TypeDescription* type_;
};

// The counterpart of TypeBuilder for enumerations: it appends directly to the registry's
// description and needs no closing call.
template <class E>
class EnumBuilder {
public:
    EnumBuilder(Registry& registry, TypeDescription& type) : registry_(&registry), type_(&type) {}
    TypeDescription& Description() const { return *type_; }

    EnumBuilder& Value(std::string name, E value)
    {
        // Values keep the order of the calls and are stored as signed 64-bit numbers. An unsigned
        // 64-bit value above the signed range therefore appears as the negative number with the
        // same bits.
        type_->enumValues.push_back({std::move(name), static_cast<std::int64_t>(value)});
        return *this;
    }
    EnumBuilder& SetAccess(Access access)
    {
        type_->access = access;
        return *this;
    }
    EnumBuilder& Attribute(AttributePtr attribute)
    {
        type_->attributes.push_back(std::move(attribute));
        return *this;
    }

private:
    Registry* registry_;
    TypeDescription* type_;
};

template <class T>
TypeBuilder<T> Registry::Record(std::string fullName, Kind kind)
{
    // Trivial copying lets records be handled as raw bytes, and default construction together with
    // it enables the offset measurement in Field.
    static_assert(std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>,
                  "records are trivially copyable structs");
    // Byte buffers aligned to max_align_t can then hold any record.
    static_assert(alignof(T) <= alignof(std::max_align_t));
    // The kind is an ordinary argument, so a wrong one is caught at run time, before anything is
    // registered.
    if (kind != Kind::ComponentRecord && kind != Kind::BufferElement && kind != Kind::SerializableRecord &&
        kind != Kind::Record)
        throw InvalidOperationError("Record<" + fullName + ">: not a record kind");
    TypeDescription& d = NewType(std::move(fullName), kind, typeid(T), true);
    d.size = sizeof(T);
    d.alignment = alignof(T);
    d.base = TypeDescription::Link{{typeid(detail::ValueTypeTag), this}, nullptr};
    // This kind is marked serializable by itself; a record of another kind needs a call to
    // Serializable().
    if (kind == Kind::SerializableRecord) d.attributes.push_back(std::make_shared<SerializableAttribute>());
    detail::SetValueOps<T>(d);
    return TypeBuilder<T>(*this, d);
}

template <class T>
TypeBuilder<T> Registry::Class(std::string fullName)
{
    TypeDescription& d = NewType(std::move(fullName), Kind::Class, typeid(T), true);
    d.size = sizeof(T);
    d.alignment = alignof(T);
    d.isAbstract = std::is_abstract_v<T>;
    // Object is the base until the builder's Base<B>() replaces it.
    d.base = TypeDescription::Link{{typeid(detail::ObjectTag), this}, nullptr};
    detail::SetValueOps<T>(d);
    TypeBuilder<T> builder(*this, d);
    // The condition also fails for a default constructor that is not public, so such a class gets
    // no creator here. As the constructor is already present, a further Constructor<>() on the
    // builder would add a second one.
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) builder.template Constructor<>();
    return builder;
}

template <class T>
TypeBuilder<T> Registry::Interface(std::string fullName)
{
    TypeDescription& d = NewType(std::move(fullName), Kind::Interface, typeid(T), true);
    d.size = sizeof(T);
    d.alignment = alignof(T);
    // An interface gets no base and no constructor. It can be boxed through its C++ type but is
    // always reported as abstract.
    d.isAbstract = true;
    detail::SetValueOps<T>(d);
    return TypeBuilder<T>(*this, d);
}

template <class E>
EnumBuilder<E> Registry::Enum(std::string fullName)
{
    static_assert(std::is_enum_v<E>);
    TypeDescription& d = NewType(std::move(fullName), Kind::Enum, typeid(E), true);
    d.size = sizeof(E);
    d.alignment = alignof(E);
    d.base = TypeDescription::Link{{typeid(detail::EnumTag), this}, nullptr};
    using Underlying = std::underlying_type_t<E>;
    // Maps the C++ underlying type to a described primitive. The object graph decoder uses that
    // primitive's name to check the range of stored numbers.
    d.enumUnderlying = TypeRef{typeid(detail::PrimitiveBoxT<Underlying>), this};
    detail::SetValueOps<E>(d);
    return EnumBuilder<E>(*this, d);
}

template <class Tag>
TypeBuilder<Tag> Registry::GenericDefinition(std::string fullName, int parameterCount, Kind kind)
{
    // Checked before NewType, so a wrong kind leaves no half-made description behind.
    if (kind != Kind::Class && kind != Kind::Interface)
        throw InvalidOperationError("GenericDefinition<" + fullName + ">: a class or an interface");
    TypeDescription& d = NewType(std::move(fullName), kind, typeid(Tag), true);
    // The tag stands for a template and has no objects of its own, so size, alignment and boxing
    // functions are left unset. The flag must be set before the builder is used, as Base<B>()
    // consults it to accept a base the tag does not derive from.
    d.isGenericDefinition = true;
    d.isAbstract = true;
    d.genericParameterCount = parameterCount;
    if (kind == Kind::Class) d.base = TypeDescription::Link{{typeid(detail::ObjectTag), this}, nullptr};
    return TypeBuilder<Tag>(*this, d);
}

template <class T, class DefinitionTag, class... Args>
TypeBuilder<T> Registry::Constructed()
{
    // The definition and the arguments have to be described first, because their full names go
    // into the name built here; Get throws for one that is missing.
    const TypeDescription& definition = Get<DefinitionTag>();
    if (!definition.isGenericDefinition)
        throw InvalidOperationError(definition.fullName + " is not a generic definition");
    std::vector<const TypeDescription*> arguments{&Get<Args>()...};
    std::string fullName = definition.fullName + "[";
    // Arguments are joined by commas without spaces, so two of them give "[Game.A,Game.B]".
    // Lookups by full name have to use the same form.
    for (std::size_t i = 0; i < arguments.size(); ++i) fullName += (i ? "," : "") + arguments[i]->fullName;
    fullName += "]";
    TypeDescription& d = NewType(std::move(fullName), definition.kind, typeid(T), false);
    d.name = definition.name;
    d.namespaceName = definition.namespaceName;
    d.size = sizeof(T);
    d.alignment = alignof(T);
    d.isAbstract = std::is_abstract_v<T>;
    // Ties the constructed type back to its definition, while the type itself stays out of the
    // module's list.
    d.genericDefinition = &definition;
    d.genericArguments = {TypeRef{typeid(Args), this}...};
    // Starts from Object and not from the definition's base; the builder's Base<B>() sets another
    // one, with a real upcast.
    if (definition.kind != Kind::Interface) d.base = TypeDescription::Link{{typeid(detail::ObjectTag), this}, nullptr};
    detail::SetValueOps<T>(d);
    TypeBuilder<T> builder(*this, d);
    if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) builder.template Constructor<>();
    return builder;
}

namespace detail {

// List access for std::vector<E> behind void*. Indexes go through at(), so one out of range throws
// std::out_of_range. std::vector<bool> packs its items into bits and has no address for a single
// one, which is why each accessor treats it apart.
template <class E> struct VectorOps {
    using V = std::vector<E>;
    static std::size_t Count(const void* list) { return static_cast<const V*>(list)->size(); }
    static Value Get(const TypeDescription* element, const void* list, std::size_t index)
    {
        const V& v = *static_cast<const V*>(list);
        if constexpr (std::is_same_v<E, bool>) {
            return Value(static_cast<bool>(v.at(index)));
        } else {
            return Boxer<E>::Box(element, &v.at(index));
        }
    }
    static void Set(const TypeDescription* element, void* list, std::size_t index, const Value& value)
    {
        V& v = *static_cast<V*>(list);
        if constexpr (std::is_same_v<E, bool>) {
            v.at(index) = ConvertPrimitive<bool>(value);
        } else {
            Boxer<E>::Unbox(element, value, &v.at(index));
        }
    }
    static void* At(void* list, std::size_t index)
    {
        if constexpr (std::is_same_v<E, bool>) {
            // Callers must be ready for nullptr and fall back to Get and Set.
            return nullptr;
        } else {
            return &static_cast<V*>(list)->at(index);
        }
    }
    static void Resize(void* list, std::size_t count)
    {
        // Growing can move the items, which invalidates pointers obtained from At. For an E
        // without a default constructor this throws whatever the count, even when shrinking.
        if constexpr (std::is_default_constructible_v<E>) static_cast<V*>(list)->resize(count);
        else throw InvalidOperationError("list elements cannot be created");
    }
};

} // namespace detail

template <class E>
const TypeDescription& Registry::List()
{
    // Fields with the same element type share one description, so this can be called repeatedly.
    if (const TypeDescription* existing = Find<std::vector<E>>()) return *existing;
    // Registered without a name at first, since the name depends on an element type that may not
    // be described yet.
    TypeDescription& d = NewType("", Kind::List, typeid(std::vector<E>), false);
    d.size = sizeof(std::vector<E>);
    d.alignment = alignof(std::vector<E>);
    d.base = TypeDescription::Link{{typeid(detail::ObjectTag), this}, nullptr};
    // Must be set before NameListsOf runs, which finds the list by its element. For a nested
    // vector this call describes the inner list first.
    d.element = detail::DeclaredRef<E>(*this);
    d.listOps = ListOps{&detail::VectorOps<E>::Count, &detail::VectorOps<E>::Get, &detail::VectorOps<E>::Set,
                        &detail::VectorOps<E>::At, &detail::VectorOps<E>::Resize};
    detail::SetValueOps<std::vector<E>>(d);
    // Gives the list a parameterless constructor, so an empty one can be created through its
    // description.
    TypeBuilder<std::vector<E>>(*this, d).template Constructor<>();
    // If the element is known, the list gets its final name now. Otherwise it carries a name made
    // from the C++ type, which is not entered in the name lookup, until NewType describes the
    // element and NameListsOf renames it.
    if (const TypeDescription* element = d.ElementType()) NameListsOf(*element);
    else d.fullName = d.name = "System.Collections.Generic.List`1[" + detail::CppTypeName(typeid(E)) + "]";
    return d;
}

template <class T>
const TypeDescription& Registry::Get() const
{
    if (const TypeDescription* d = Find<T>()) return *d;
    // Reached for an undescribed type; the helper has to throw, as there is no description to
    // return.
    detail::ThrowNotDescribed(typeid(T));
}

template <class T>
Value Registry::Box(const T& value) const
{
    using U = std::remove_cvref_t<T>;
    // A pointer is boxed as a reference to the object it points at, described by the pointee's
    // type without const. Other values are copied into the box.
    if constexpr (std::is_pointer_v<U>) {
        return detail::BoxPointer(Find<std::remove_cv_t<std::remove_pointer_t<U>>>(), value);
    } else {
        return detail::Boxer<U>::BoxCopy(Find(typeid(detail::DeclaredOfT<U>)), &value);
    }
}

template <class T>
Value Registry::Ref(T& object) const
{
    using U = std::remove_cv_t<T>;
    // Const is removed both for the lookup and from the pointer, since types are registered
    // without it. The object is not copied, so it has to outlive the returned Value.
    return detail::BoxPointer(Find<U>(), const_cast<U*>(&object));
}

} // namespace Reflect
