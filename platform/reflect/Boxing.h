/*
 * Moves values between raw C++ storage and the boxed Value, picking the route for each type at
 * compile time. Boxer handles one type: Box reads a field, BoxCopy makes a result that can outlast
 * its source, and Unbox writes back. ArgumentFrom and ResultToValue do the same for calls, and
 * CallableTraits splits a callable's type into return and argument types. Ownership is the thing
 * to watch: some boxes hold copies, some share an owner, and others only point at storage that
 * must outlive them.
 */
#pragma once

// Templates that turn C++ values at an address into boxed values and back. The builders of
// Registry.h instantiate them once per described field, property and type.

#include "platform/reflect/TypeDescription.h"

#include <cstring>
#include <memory>
#include <optional>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Reflect::detail {

struct ObjectTag {};    // System.Object
struct ValueTypeTag {}; // System.ValueType
struct EnumTag {};      // System.Enum

template <class T> struct IsVector : std::false_type {};
template <class E, class A> struct IsVector<std::vector<E, A>> : std::true_type { using element = E; };

// The C++ type whose description a member of type F declares: the pointee of a pointer or
// shared pointer (reference fields), else F itself.
template <class F> struct DeclaredOf { using type = std::remove_cv_t<F>; };
template <class P> struct DeclaredOf<P*> { using type = std::remove_cv_t<P>; };
template <class P> struct DeclaredOf<std::shared_ptr<P>> { using type = std::remove_cv_t<P>; };
// Looks through the optional and then through a pointer inside it: an optional of a shared_ptr to
// T declares T.
template <class P> struct DeclaredOf<std::optional<P>> { using type = typename DeclaredOf<std::remove_cv_t<P>>::type; };

template <class T> struct IsOptional : std::false_type {};
template <class T> struct IsOptional<std::optional<T>> : std::true_type { using element = T; };
template <class F> using DeclaredOfT = typename DeclaredOf<std::remove_cvref_t<F>>::type;

template <class F> struct Boxer;

template <class F>
constexpr bool HoldsReference = std::is_pointer_v<std::remove_cvref_t<F>> || IsSharedPtr<std::remove_cvref_t<F>>::value;

[[noreturn]] void ThrowNotDescribed(const std::type_info& type);
[[noreturn]] void ThrowNullReference(std::string_view what);
const TypeDescription* FindDescription(const TypeDescription* anyInRegistry, std::type_index type);

// Widening conversions that the class library's reflection applies when a field is set.
template <class S, class T>
constexpr bool Widens()
{
    using namespace std;
    // The tests run in order: double takes every other number or char, and float the same bar
    // double, even 64-bit integers that lose digits. After that, size and sign decide. A char can
    // reach 0xFFFF, so it fits uint16_t but needs four bytes if signed. Signed never goes to
    // unsigned, and otherwise the target must be larger: uint8_t to int16_t passes, uint32_t to
    // int32_t does not. An equal type gives false, as ConvertPrimitive tries an exact match first.
    if constexpr (is_same_v<T, double>) return !is_same_v<S, bool> && !is_same_v<S, double>;
    else if constexpr (is_same_v<T, float>) return !is_same_v<S, bool> && !is_same_v<S, double> && !is_same_v<S, float>;
    else if constexpr (is_same_v<S, bool> || is_same_v<S, float> || is_same_v<S, double>) return false;
    else if constexpr (is_same_v<T, char16_t>) return is_same_v<S, uint8_t> || is_same_v<S, uint16_t>;
    else if constexpr (is_same_v<S, char16_t>) return is_unsigned_v<T> ? sizeof(T) >= 2 : sizeof(T) >= 4;
    else if constexpr (is_same_v<T, bool> || is_same_v<S, T>) return false;
    else if constexpr (is_signed_v<S>) return is_signed_v<T> && sizeof(T) > sizeof(S);
    else return is_signed_v<T> ? sizeof(T) > sizeof(S) : sizeof(T) > sizeof(S);
}

// An exact match is taken first, then a widening one; narrowing throws even when the number would
// fit, so a boxed int64_t 7 cannot go into an int32_t.
template <class T>
T ConvertPrimitive(const Value& value)
{
    using TS = PrimitiveBoxT<T>;
    if (auto exact = value.GetIf<TS>()) return static_cast<T>(*exact);
    T out{};
    bool done = false;
    std::visit(
        [&](const auto& source) {
            using S = std::decay_t<decltype(source)>;
            if constexpr (Primitive<S>) {
                if constexpr (Widens<PrimitiveBoxT<S>, TS>()) {
                    out = static_cast<T>(source);
                    done = true;
                }
            }
        },
        value.storage());
    if (!done) ThrowInvalidCast(value.TypeName(), PrimitiveName<TS>());
    return out;
}

// Aliases an empty shared_ptr: the address is kept with no count and no deleter, so the object
// must outlive the result. const is dropped as well.
inline std::shared_ptr<void> NonOwning(const void* address)
{
    return std::shared_ptr<void>(std::shared_ptr<void>(), const_cast<void*>(address));
}

// A reference to the object `p` points at, described by its dynamic type when that is
// described, so members of the concrete class are reachable.
template <class P>
Value BoxPointer(const TypeDescription* declared, P* p, std::shared_ptr<void> owner = {})
{
    if (p == nullptr) return Value();
    const TypeDescription* type = declared;
    void* address = const_cast<void*>(static_cast<const void*>(p));
    // Only a polymorphic type can tell its dynamic type. One without a description keeps the
    // declared type and address.
    if constexpr (std::is_polymorphic_v<P>) {
        if (typeid(*p) != typeid(P) && declared != nullptr) {
            if (const TypeDescription* dynamic = FindDescription(declared, typeid(*p))) {
                type = dynamic;
                // The type and address must change together: a base inside a larger object may
                // start later, and members of the concrete type count from the full object's
                // start.
                address = const_cast<void*>(dynamic_cast<const void*>(p));
            }
        }
    }
    if (type == nullptr) ThrowNotDescribed(typeid(P));
    // With an owner the reference shares its count while pointing at address; without one it keeps
    // nothing alive.
    return ObjectRef{type, owner ? std::shared_ptr<void>(owner, address) : NonOwning(address)};
}

// The branch order matters: strings, decimals, shared pointers and optionals are classes too, so
// each is picked out before the general class branch.
template <class F>
struct Boxer {
    using U = std::remove_cv_t<F>;

    // A field read: copies of value-like things, a reference for objects and lists.
    static Value Box(const TypeDescription* declared, const void* address)
    {
        const U& v = *static_cast<const U*>(address);
        if constexpr (Primitive<U> || std::is_same_v<U, std::string> || std::is_same_v<U, Decimal>) {
            return Value(v);
        } else if constexpr (std::is_enum_v<U>) {
            if (declared == nullptr) ThrowNotDescribed(typeid(U));
            return EnumValue{declared, static_cast<std::int64_t>(v)};
        } else if constexpr (std::is_pointer_v<U>) {
            return BoxPointer(declared, v);
        } else if constexpr (IsSharedPtr<U>::value) {
            return BoxPointer(declared, v.get(), v);
        } else if constexpr (IsOptional<U>::value) {
            // The same declared is passed on, since DeclaredOf already looks through the optional.
            // An object boxed from inside lasts only until the optional is reset.
            return v ? Boxer<typename IsOptional<U>::element>::Box(declared, &*v) : Value();
        } else if constexpr (std::is_class_v<U>) {
            if (declared == nullptr) ThrowNotDescribed(typeid(U));
            if constexpr (std::is_trivially_copyable_v<U>) {
                if (IsRecordDescription(*declared)) {
                    RecordValue record{declared, std::vector<std::byte>(sizeof(U))};
                    // A record is a detached byte copy: changing it leaves the field alone until
                    // it is unboxed back.
                    std::memcpy(record.bytes.data(), address, sizeof(U));
                    return record;
                }
            }
            // This points into the holder itself, so changes reach the field, and the reference
            // must not outlive the holder.
            return ObjectRef{declared, NonOwning(address)};
        } else {
            static_assert(sizeof(U) == 0, "Reflect: this member type cannot be boxed");
        }
    }

    // A value copy: as Box, but objects and lists are copied into a new owned object.
    static Value BoxCopy(const TypeDescription* declared, const void* address)
    {
        if constexpr (IsOptional<U>::value) {
            const U& v = *static_cast<const U*>(address);
            return v ? Boxer<typename IsOptional<U>::element>::BoxCopy(declared, &*v) : Value();
        } else if constexpr (std::is_class_v<U> && !std::is_same_v<U, std::string> && !std::is_same_v<U, Decimal> &&
                      !IsSharedPtr<U>::value) {
            if (declared == nullptr) ThrowNotDescribed(typeid(U));
            if constexpr (std::is_trivially_copyable_v<U>) {
                if (IsRecordDescription(*declared)) return Box(declared, address);
            }
            if constexpr (std::is_copy_constructible_v<U>) {
                return ObjectRef{declared, std::make_shared<U>(*static_cast<const U*>(address))};
            } else {
                throw InvalidOperationError("a " + FullNameOf(*declared) + " cannot be copied");
            }
        } else {
            // Box already copies these; for a pointer that is the handle, and the object stays
            // shared.
            return Box(declared, address);
        }
    }

    static void Unbox(const TypeDescription* declared, const Value& value, void* address)
    {
        U& target = *static_cast<U*>(address);
        if constexpr (Primitive<U>) {
            target = ConvertPrimitive<U>(value);
        } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, Decimal>) {
            target = value.As<U>();
        } else if constexpr (std::is_enum_v<U>) {
            auto e = value.AsEnumValue();
            if (!e || CppTypeOf(*e->type) != typeid(U)) ThrowInvalidCast(value.TypeName(), declared ? FullNameOf(*declared) : CppTypeName(typeid(U)));
            target = static_cast<U>(e->value);
        } else if constexpr (std::is_pointer_v<U> || IsSharedPtr<U>::value) {
            target = value.As<U>();
        } else if constexpr (IsOptional<U>::value) {
            if (value.IsNull()) {
                target.reset();
            } else {
                // Filled apart from the target, so a failed conversion leaves the old value in
                // place.
                typename IsOptional<U>::element item{};
                Boxer<typename IsOptional<U>::element>::Unbox(declared, value, &item);
                target = std::move(item);
            }
        } else if constexpr (std::is_class_v<U>) {
            if (declared == nullptr) ThrowNotDescribed(typeid(U));
            if constexpr (std::is_trivially_copyable_v<U>) {
                if (auto r = value.AsRecord()) {
                    // The bytes are copied blindly, so both the description and the size must
                    // match first.
                    if (r->type != declared || r->bytes.size() != sizeof(U)) ThrowInvalidCast(value.TypeName(), FullNameOf(*declared));
                    std::memcpy(address, r->bytes.data(), sizeof(U));
                    return;
                }
            }
            if (value.IsNull()) ThrowNullReference("a " + FullNameOf(*declared) + " cannot be set to null");
            if constexpr (std::is_copy_assignable_v<U>) {
                auto o = value.AsObject();
                void* p = o ? CastObject(*o, typeid(U)) : nullptr;
                if (p == nullptr) ThrowInvalidCast(value.TypeName(), FullNameOf(*declared));
                // Box can give a reference to the field itself; writing that back finds the same
                // address and has nothing to do.
                if (p != address) target = *static_cast<const U*>(p);
            } else {
                throw InvalidOperationError("a " + FullNameOf(*declared) + " cannot be assigned");
            }
        } else {
            static_assert(sizeof(U) == 0, "Reflect: this member type cannot be unboxed");
        }
    }
};

// How a described function receives one boxed argument of parameter type A.
template <class A>
decltype(auto) ArgumentFrom(const Value& value)
{
    using X = std::remove_cvref_t<A>;
    // The function gets the boxed object itself here, so its changes show in it. A const reference
    // to a trivially copyable type takes the other branch and gets a value, since such a type may
    // be boxed as record bytes with no object to refer to.
    if constexpr (std::is_lvalue_reference_v<A> && std::is_class_v<X> && !std::is_same_v<X, std::string> &&
                  !std::is_same_v<X, Decimal> && !IsSharedPtr<X>::value &&
                  (!std::is_const_v<std::remove_reference_t<A>> || !std::is_trivially_copyable_v<X>)) {
        auto* p = value.As<X*>();
        if (p == nullptr) ThrowNullReference("argument of type " + CppTypeName(typeid(X)) + " is null");
        return static_cast<A>(*p);
    } else {
        return value.As<X>();
    }
}

// Boxes what a described function returned.
template <class R>
Value ResultToValue(const TypeRef& type, R&& result)
{
    using U = std::remove_cvref_t<R>;
    if constexpr (std::is_pointer_v<U>) {
        return BoxPointer(type.Get(), result);
    } else if constexpr (std::is_lvalue_reference_v<R> && std::is_class_v<U>) {
        // An lvalue is taken to outlive the call, so a reference is enough. Results returned by
        // value must arrive here as rvalues, or the box would point at a temporary.
        return Boxer<U>::Box(type.Get(), &result);
    } else {
        return Boxer<U>::BoxCopy(type.Get(), &result);
    }
}

// Signatures of callables: function pointers, member function pointers and lambdas.
template <class F> struct CallableTraits : CallableTraits<decltype(&std::remove_cvref_t<F>::operator())> {
    // Hides the true inherited from operator(), whose type is a member function pointer. A
    // callable object needs a single, non-template operator() for this to compile.
    static constexpr bool isMember = false;
};
template <class R, class... A> struct CallableTraits<R (*)(A...)> {
    using Return = R;
    using Args = std::tuple<A...>;
    static constexpr bool isMember = false;
};
template <class R, class... A> struct CallableTraits<R (*)(A...) noexcept> : CallableTraits<R (*)(A...)> {};
template <class R, class... A> struct CallableTraits<R(A...)> : CallableTraits<R (*)(A...)> {};
template <class C, class R, class... A> struct CallableTraits<R (C::*)(A...)> {
    using Return = R;
    using Args = std::tuple<A...>;
    using Class = C;
    static constexpr bool isMember = true;
};
// The qualified forms reuse the plain one, so const and noexcept are not visible in the traits.
template <class C, class R, class... A> struct CallableTraits<R (C::*)(A...) const> : CallableTraits<R (C::*)(A...)> {};
template <class C, class R, class... A> struct CallableTraits<R (C::*)(A...) noexcept> : CallableTraits<R (C::*)(A...)> {};
template <class C, class R, class... A>
struct CallableTraits<R (C::*)(A...) const noexcept> : CallableTraits<R (C::*)(A...)> {};

// Drops the first type: (int, float, char) leaves (float, char), and an empty tuple stays empty.
template <class Tuple> struct TupleTail { using type = std::tuple<>; };
template <class H, class... T> struct TupleTail<std::tuple<H, T...>> { using type = std::tuple<T...>; };

} // namespace Reflect::detail
