#pragma once

#include "platform/reflect/Decimal.h"
#include "platform/reflect/Errors.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

namespace Reflect {

class TypeDescription;

// A value of a described enum: its description and its number.
struct EnumValue {
    const TypeDescription* type = nullptr;
    std::int64_t value = 0;
};

// A copy of a described record (a trivially copyable struct): its description and bytes.
struct RecordValue {
    const TypeDescription* type = nullptr;
    std::vector<std::byte> bytes;
};

// A reference to an object of a described class (or a list). `ptr` points at the object as
// `type`; it owns the object when the object was created through a description, and merely
// refers to it otherwise (a field read, Registry::Ref).
struct ObjectRef {
    const TypeDescription* type = nullptr;
    std::shared_ptr<void> ptr;
};

namespace detail {

// The boxed form of a primitive C++ type: the exact width and signedness decide, so
// `long` and `long long` both box as a 64-bit integer. Plain `char` is left out on purpose:
// it is neither the class library's byte nor its UTF-16 char.
template <class T> struct PrimitiveBox { static constexpr bool value = false; };
template <> struct PrimitiveBox<bool> { static constexpr bool value = true; using type = bool; };
template <> struct PrimitiveBox<char16_t> { static constexpr bool value = true; using type = char16_t; };
template <> struct PrimitiveBox<float> { static constexpr bool value = true; using type = float; };
template <> struct PrimitiveBox<double> { static constexpr bool value = true; using type = double; };
template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
             !std::is_same_v<T, char16_t> && !std::is_same_v<T, char32_t> && !std::is_same_v<T, wchar_t> &&
             !std::is_same_v<T, char8_t>)
struct PrimitiveBox<T> {
    static constexpr bool value = true;
    using type = std::conditional_t<
        std::is_signed_v<T>,
        std::conditional_t<sizeof(T) == 1, std::int8_t,
                           std::conditional_t<sizeof(T) == 2, std::int16_t,
                                              std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>>>,
        std::conditional_t<sizeof(T) == 1, std::uint8_t,
                           std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                              std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>>;
};

template <class T>
concept Primitive = PrimitiveBox<std::remove_cvref_t<T>>::value;

template <class T>
using PrimitiveBoxT = typename PrimitiveBox<std::remove_cvref_t<T>>::type;

template <class T> struct IsSharedPtr : std::false_type {};
template <class T> struct IsSharedPtr<std::shared_ptr<T>> : std::true_type { using element = T; };

// The class library's name of a boxed primitive ("System.Int32").
template <class S> constexpr const char* PrimitiveName();
template <> constexpr const char* PrimitiveName<bool>() { return "System.Boolean"; }
template <> constexpr const char* PrimitiveName<std::int8_t>() { return "System.SByte"; }
template <> constexpr const char* PrimitiveName<std::uint8_t>() { return "System.Byte"; }
template <> constexpr const char* PrimitiveName<char16_t>() { return "System.Char"; }
template <> constexpr const char* PrimitiveName<std::int16_t>() { return "System.Int16"; }
template <> constexpr const char* PrimitiveName<std::uint16_t>() { return "System.UInt16"; }
template <> constexpr const char* PrimitiveName<std::int32_t>() { return "System.Int32"; }
template <> constexpr const char* PrimitiveName<std::uint32_t>() { return "System.UInt32"; }
template <> constexpr const char* PrimitiveName<std::int64_t>() { return "System.Int64"; }
template <> constexpr const char* PrimitiveName<std::uint64_t>() { return "System.UInt64"; }
template <> constexpr const char* PrimitiveName<float>() { return "System.Single"; }
template <> constexpr const char* PrimitiveName<double>() { return "System.Double"; }

// Implemented beside TypeDescription, so that this header needs only its declaration.
std::type_index CppTypeOf(const TypeDescription& type);
const std::string& FullNameOf(const TypeDescription& type);
bool IsRecordDescription(const TypeDescription& type);
// `ref.ptr` seen as the described class `target` (a base class or interface of ref.type, or
// ref.type itself); nullptr when the object is not one.
void* CastObject(const ObjectRef& ref, std::type_index target);
[[noreturn]] void ThrowInvalidCast(std::string_view from, std::string_view to);
std::string CppTypeName(const std::type_info& type);
std::string CppTypeName(std::type_index type);

} // namespace detail

// A boxed value that knows its type: null, a primitive, a decimal, a text, an enum value, a
// record copy or an object reference. Typed reads are exact, as the class library's unboxing:
// As<int32_t>() of a boxed 64-bit integer fails with InvalidCastError.
class Value {
public:
    using Storage = std::variant<std::monostate, bool, std::int8_t, std::uint8_t, char16_t, std::int16_t,
                                 std::uint16_t, std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float,
                                 double, Decimal, std::string, EnumValue, RecordValue, ObjectRef>;

    Value() = default;
    Value(std::nullptr_t) {}
    template <class T>
        requires detail::Primitive<T>
    Value(T value) : storage_(static_cast<detail::PrimitiveBoxT<T>>(value))
    {
    }
    Value(char) = delete;
    Value(Decimal value) : storage_(value) {}
    Value(std::string value) : storage_(std::move(value)) {}
    Value(std::string_view value) : storage_(std::string(value)) {}
    Value(const char* value) : storage_(std::string(value)) {}
    Value(EnumValue value) : storage_(value) {}
    Value(RecordValue value) : storage_(std::move(value)) {}
    Value(ObjectRef value)
    {
        if (value.ptr) storage_ = std::move(value);
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(storage_); }
    bool IsString() const { return std::holds_alternative<std::string>(storage_); }
    bool IsEnum() const { return std::holds_alternative<EnumValue>(storage_); }
    bool IsRecord() const { return std::holds_alternative<RecordValue>(storage_); }
    bool IsObject() const { return std::holds_alternative<ObjectRef>(storage_); }
    // One of the class library's primitives (not decimal, not text).
    bool IsPrimitive() const { return storage_.index() >= 1 && storage_.index() <= 12; }

    const Storage& storage() const { return storage_; }
    template <class S> const S* GetIf() const { return std::get_if<S>(&storage_); }
    const EnumValue* AsEnumValue() const { return std::get_if<EnumValue>(&storage_); }
    const RecordValue* AsRecord() const { return std::get_if<RecordValue>(&storage_); }
    RecordValue* AsRecord() { return std::get_if<RecordValue>(&storage_); }
    const ObjectRef* AsObject() const { return std::get_if<ObjectRef>(&storage_); }

    // The enum, record or class description of the value; nullptr for null, primitives,
    // decimals and texts (Registry::DescriptionOf answers for those).
    const TypeDescription* Description() const;
    // Full name of the boxed type ("System.Int32", "Ns.Record"); "null" for null.
    std::string TypeName() const;
    // The value as the class library prints it: "True", "12", "1.5", the text itself, an
    // enum's value name (its number when it has none), a record's or object's type full name.
    std::string ToString() const;
    // The address of the boxed record's bytes or of the referenced object; nullptr otherwise.
    void* Address() const;

    template <class T> bool Is() const;
    // The value as T. Null gives T's default (nullptr for pointers); anything else that is not
    // exactly a T fails with InvalidCastError.
    template <class T> T As() const;

    friend bool operator==(const Value& a, const Value& b);

private:
    Storage storage_;
};

template <class T>
bool Value::Is() const
{
    using U = std::remove_cvref_t<T>;
    if constexpr (detail::Primitive<U>) {
        return std::holds_alternative<detail::PrimitiveBoxT<U>>(storage_);
    } else if constexpr (std::is_same_v<U, std::string> || std::is_same_v<U, Decimal>) {
        return std::holds_alternative<U>(storage_);
    } else if constexpr (std::is_enum_v<U>) {
        auto e = AsEnumValue();
        return e && detail::CppTypeOf(*e->type) == typeid(U);
    } else if constexpr (std::is_pointer_v<U>) {
        auto o = AsObject();
        return o && detail::CastObject(*o, typeid(std::remove_cv_t<std::remove_pointer_t<U>>)) != nullptr;
    } else if constexpr (std::is_class_v<U>) {
        if (auto r = AsRecord()) return detail::CppTypeOf(*r->type) == typeid(U);
        auto o = AsObject();
        return o && detail::CastObject(*o, typeid(U)) != nullptr;
    } else {
        return false;
    }
}

template <class T>
T Value::As() const
{
    using U = std::remove_cvref_t<T>;
    if constexpr (std::is_same_v<U, Value>) {
        return *this;
    } else if constexpr (detail::Primitive<U>) {
        using S = detail::PrimitiveBoxT<U>;
        if (IsNull()) return U{};
        if (auto p = std::get_if<S>(&storage_)) return static_cast<U>(*p);
        detail::ThrowInvalidCast(TypeName(), detail::PrimitiveName<S>());
    } else if constexpr (std::is_same_v<U, std::string>) {
        if (IsNull()) return std::string();
        if (auto p = std::get_if<std::string>(&storage_)) return *p;
        detail::ThrowInvalidCast(TypeName(), "System.String");
    } else if constexpr (std::is_same_v<U, Decimal>) {
        if (IsNull()) return Decimal();
        if (auto p = std::get_if<Decimal>(&storage_)) return *p;
        detail::ThrowInvalidCast(TypeName(), "System.Decimal");
    } else if constexpr (std::is_enum_v<U>) {
        if (IsNull()) return U{};
        if (auto e = AsEnumValue(); e && detail::CppTypeOf(*e->type) == typeid(U)) return static_cast<U>(e->value);
        detail::ThrowInvalidCast(TypeName(), detail::CppTypeName(typeid(U)));
    } else if constexpr (std::is_pointer_v<U>) {
        using P = std::remove_cv_t<std::remove_pointer_t<U>>;
        if (IsNull()) return nullptr;
        if (auto o = AsObject())
            if (void* p = detail::CastObject(*o, typeid(P))) return static_cast<U>(p);
        detail::ThrowInvalidCast(TypeName(), detail::CppTypeName(typeid(P)));
    } else if constexpr (detail::IsSharedPtr<U>::value) {
        using P = std::remove_cv_t<typename detail::IsSharedPtr<U>::element>;
        if (IsNull()) return nullptr;
        if (auto o = AsObject())
            if (void* p = detail::CastObject(*o, typeid(P))) return U(o->ptr, static_cast<P*>(p));
        detail::ThrowInvalidCast(TypeName(), detail::CppTypeName(typeid(P)));
    } else if constexpr (std::is_class_v<U>) {
        if (IsNull()) {
            if constexpr (std::is_default_constructible_v<U>) return U{};
            else detail::ThrowInvalidCast("null", detail::CppTypeName(typeid(U)));
        }
        if constexpr (std::is_trivially_copyable_v<U> && std::is_default_constructible_v<U>) {
            if (auto r = AsRecord(); r && detail::CppTypeOf(*r->type) == typeid(U) && r->bytes.size() == sizeof(U)) {
                U out;
                std::memcpy(static_cast<void*>(&out), r->bytes.data(), sizeof(U));
                return out;
            }
        }
        if constexpr (std::is_copy_constructible_v<U>) {
            if (auto o = AsObject())
                if (void* p = detail::CastObject(*o, typeid(U))) return *static_cast<const U*>(p);
        }
        detail::ThrowInvalidCast(TypeName(), detail::CppTypeName(typeid(U)));
    } else {
        static_assert(sizeof(U) == 0, "Value::As: unsupported type");
    }
}

} // namespace Reflect
