#pragma once

#include "platform/reflect/Attribute.h"
#include "platform/reflect/Value.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Reflect {

class Registry;
class Module;
class TypeDescription;

enum class Kind : std::uint8_t {
    Primitive,          // bool, the integers, char, float, double
    Decimal,            // System.Decimal
    String,             // System.String
    Void,               // the return type of methods without result
    Enum,
    ComponentRecord,    // a record the entity world holds as a component
    BufferElement,      // a record the entity world holds in per-entity buffers
    SerializableRecord, // a plain record marked serializable (nested in saved records)
    Record,             // any other value record
    Class,
    Interface,
    List,               // std::vector<T> of a described T
};

enum class Access : std::uint8_t { Public, Private, Protected, Internal };

enum class MemberKind : std::uint8_t { Field, Property, Method, Constructor };

const char* KindName(MemberKind kind); // "Field", "Property", "Method", "Constructor"

// What every member description has: name, declaring type, static flag, visibility and
// attributes. Descriptions are built by the registry's builders and handed out as const.
class MemberDescription {
public:
    virtual ~MemberDescription() = default;

    MemberKind kind = MemberKind::Field;
    std::string name;
    const TypeDescription* declaringType = nullptr;
    bool isStatic = false;
    Access access = Access::Public;
    AttributeList attributes;

    bool IsPublic() const { return access == Access::Public; }
    bool IsPrivate() const { return access == Access::Private; }
    bool IsProtected() const { return access == Access::Protected; }
    bool IsInternal() const { return access == Access::Internal; }
    // The name of this description's own class, as the member-description text prints it.
    virtual const char* HandleClassName() const = 0;

    template <class TAttribute> const TAttribute* GetAttribute() const { return FindAttribute<TAttribute>(attributes); }
    template <class TAttribute> bool HasAttribute() const { return GetAttribute<TAttribute>() != nullptr; }

protected:
    explicit MemberDescription(MemberKind k) : kind(k) {}
};

// A C++ type named by its std::type_index and resolved in the owning registry when asked,
// so that a member may name a type that is registered later in the same module.
struct TypeRef {
    TypeRef() = default;
    TypeRef(std::type_index type, const Registry* owner) : cppType(type), registry(owner) {}

    std::type_index cppType = typeid(void);
    const Registry* registry = nullptr;
    const TypeDescription* Get() const // nullptr while the type is not described
    {
        if (cached == nullptr) cached = Resolve();
        return cached;
    }

private:
    const TypeDescription* Resolve() const;
    // Descriptions are never removed, so a found one stays valid.
    mutable const TypeDescription* cached = nullptr;
};

class FieldDescription final : public MemberDescription {
public:
    FieldDescription() : MemberDescription(MemberKind::Field) {}

    TypeRef declared;
    // The field holds a reference (T* or std::shared_ptr<T>) to an object of the declared type.
    bool holdsReference = false;
    // A const field: Set fails with InvalidOperationError.
    bool isInitOnly = false;
    // A std::optional<T> field; reads of an empty one give null. Not written to JSON.
    bool isNullable = false;
    // Byte offset inside a record; npos for class fields and static fields.
    std::size_t offset = npos;

    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    const TypeDescription* DeclaredType() const { return declared.Get(); }
    bool NotSerialized() const { return HasAttribute<NonSerializedAttribute>(); }
    const char* HandleClassName() const override { return "FieldDescription"; }

    // Raw access: `instance` points at an object (or record bytes) of the declaring type;
    // it is ignored for static fields.
    void* Address(void* instance) const { return addressFn(memberPointer, instance); }
    const void* Address(const void* instance) const { return addressFn(memberPointer, const_cast<void*>(instance)); }
    // Reads box a copy of primitives, texts, enums and records; an object field gives a
    // reference into the instance, as the class library's reference semantics do.
    Value Get(const void* instance) const { return boxFn(DeclaredType(), Address(instance)); }
    // Exact type or a widening primitive conversion; anything else is InvalidCastError.
    void Set(void* instance, const Value& value) const { unboxFn(DeclaredType(), value, Address(instance)); }

    // Access through a boxed instance: a record box (changed in place) or an object reference
    // of the declaring type or a type derived from it. Null is NullReferenceError. An object
    // read through an owning reference shares its ownership.
    Value GetValue(const Value& instance) const;
    void SetValue(Value& instance, const Value& value) const;

    // Filled by the builders.
    alignas(std::max_align_t) unsigned char memberPointer[32] = {};
    void* (*addressFn)(const unsigned char* memberPointer, void* instance) = nullptr;
    Value (*boxFn)(const TypeDescription* declared, const void* address) = nullptr;
    void (*unboxFn)(const TypeDescription* declared, const Value& value, void* address) = nullptr;
};

class PropertyDescription final : public MemberDescription {
public:
    PropertyDescription() : MemberDescription(MemberKind::Property) {}

    TypeRef declared;
    std::optional<TypeRef> indexType; // set for an indexer ("Item")
    bool hasGetter = false;
    bool hasSetter = false;
    Access getterAccess = Access::Public;
    Access setterAccess = Access::Public;

    const TypeDescription* DeclaredType() const { return declared.Get(); }
    const TypeDescription* IndexType() const { return indexType ? indexType->Get() : nullptr; }
    const char* HandleClassName() const override { return "PropertyDescription"; }

    // Raw access as for fields; an indexer takes its index as a boxed value.
    Value Get(const void* instance) const;
    void Set(void* instance, const Value& value) const;
    Value GetIndexed(const void* instance, const Value& index) const;
    void SetIndexed(void* instance, const Value& index, const Value& value) const;

    Value GetValue(const Value& instance) const;
    void SetValue(Value& instance, const Value& value) const;

    std::function<Value(const void* instance, const Value* index)> getter;
    std::function<void(void* instance, const Value* index, const Value& value)> setter;
};

struct ParameterDescription {
    std::string name;
    TypeRef type;
    const TypeDescription* Type() const { return type.Get(); }
};

class MethodDescription final : public MemberDescription {
public:
    MethodDescription() : MemberDescription(MemberKind::Method) {}

    std::vector<ParameterDescription> parameters;
    TypeRef returnType;
    bool isVirtual = false;
    bool isAbstract = false;
    int genericParameterCount = 0; // an unbound generic method when above 0

    const TypeDescription* ReturnType() const { return returnType.Get(); }
    const char* HandleClassName() const override { return "MethodDescription"; }

    // `target` points at an object of the declaring type; ignored for static methods.
    // Wrong argument count or types are InvalidOperationError / InvalidCastError; what the
    // method itself throws propagates.
    Value Invoke(void* target, std::span<const Value> args) const;
    // A generic method instantiated with one type argument.
    Value InvokeGeneric(const TypeDescription& genericArgument, void* target, std::span<const Value> args) const;
    // Through a boxed target (an object reference or record box of the declaring type).
    Value InvokeOn(const Value& target, std::span<const Value> args) const;

    std::function<Value(void* target, std::span<const Value> args, const TypeDescription* genericArgument)> invoker;
};

class ConstructorDescription final : public MemberDescription {
public:
    ConstructorDescription() : MemberDescription(MemberKind::Constructor) { name = ".ctor"; }

    std::vector<ParameterDescription> parameters;
    const char* HandleClassName() const override { return "ConstructorDescription"; }

    // A new object owned by the returned reference.
    Value Create(std::span<const Value> args) const;

    std::function<Value(std::span<const Value> args)> creator;
};

// How a list description reaches the std::vector it describes.
struct ListOps {
    std::size_t (*count)(const void* list) = nullptr;
    Value (*get)(const TypeDescription* element, const void* list, std::size_t index) = nullptr;
    void (*set)(const TypeDescription* element, void* list, std::size_t index, const Value& value) = nullptr;
    // Address of an element; nullptr for lists whose elements have none (std::vector<bool>).
    void* (*at)(void* list, std::size_t index) = nullptr;
    void (*resize)(void* list, std::size_t count) = nullptr;
};

// One described type: a primitive, text, enum, record, class, interface, list or generic.
class TypeDescription {
public:
    struct EnumEntry {
        std::string name;
        std::int64_t value = 0;
    };
    // A base class or interface and how a pointer to this type becomes a pointer to it
    // (nullptr: the address stays the same).
    struct Link {
        TypeRef type;
        void* (*upcast)(void*) = nullptr;
    };

    // Identity.
    std::string fullName;      // "Ns.Outer+Inner"
    std::string name;          // "Inner"
    std::string namespaceName; // "Ns"
    Kind kind = Kind::Class;
    Access access = Access::Public;
    std::type_index cppType = typeid(void);
    std::size_t size = 0;
    std::size_t alignment = 0;
    const Registry* registry = nullptr;
    const Module* module = nullptr; // nullptr for constructed generics and lists

    bool isAbstract = false;
    bool isGenericDefinition = false; // an open generic class: has unbound parameters
    int genericParameterCount = 0;
    const TypeDescription* genericDefinition = nullptr; // set on constructed generics
    std::vector<TypeRef> genericArguments;

    std::optional<Link> base;
    std::vector<Link> interfaces; // declared directly, in declaration order
    AttributeList attributes;

    std::vector<std::unique_ptr<FieldDescription>> fields; // declared here, instance and static
    std::vector<std::unique_ptr<PropertyDescription>> properties;
    std::vector<std::unique_ptr<MethodDescription>> methods;
    std::vector<std::unique_ptr<ConstructorDescription>> constructors;

    std::vector<EnumEntry> enumValues; // in declaration order
    std::optional<TypeRef> enumUnderlying;

    std::optional<TypeRef> element; // list element
    ListOps listOps;

    // Value operations on an object of this type at an address (see FieldDescription::Get).
    Value (*boxFn)(const TypeDescription* self, const void* address) = nullptr;
    Value (*boxCopyFn)(const TypeDescription* self, const void* address) = nullptr;
    void (*unboxFn)(const TypeDescription* self, const Value& value, void* address) = nullptr;

    // Kind tests, as the class library names them.
    bool IsPrimitive() const { return kind == Kind::Primitive; }
    bool IsDecimal() const { return kind == Kind::Decimal; }
    bool IsEnum() const { return kind == Kind::Enum; }
    bool IsInterface() const { return kind == Kind::Interface; }
    bool IsList() const { return kind == Kind::List; }
    // A value record: not a primitive, enum or decimal.
    bool IsStruct() const;
    bool IsValueType() const;
    bool IsClass() const; // classes, texts and lists
    bool IsGeneric() const { return isGenericDefinition || genericDefinition != nullptr; }
    bool IsConstructedGeneric() const { return genericDefinition != nullptr; }
    bool ContainsGenericParameters() const { return isGenericDefinition; }
    // Marked serializable (records of kind SerializableRecord, or the attribute).
    bool IsSerializable() const;

    // Nesting, from the "+" in the full name.
    const TypeDescription* DeclaringType() const;
    bool IsNested() const;
    bool IsPublic() const { return !IsNested() && access == Access::Public; }
    bool IsNestedPublic() const { return IsNested() && access == Access::Public; }
    // Nested types declared directly in this one, in definition order.
    std::vector<const TypeDescription*> NestedTypes() const;

    const TypeDescription* BaseType() const;
    std::vector<const TypeDescription*> Interfaces() const;    // declared here
    std::vector<const TypeDescription*> AllInterfaces() const; // transitive, base's included
    // This type itself for an open generic, its definition for a constructed one, else null.
    const TypeDescription* GenericDefinition() const;
    std::vector<const TypeDescription*> GenericArguments() const;

    // Plain assignability: other is this type, derives from it or implements it.
    bool IsAssignableFrom(const TypeDescription& other) const;
    bool IsSubclassOf(const TypeDescription& other) const;
    // `instance` (an object of this type) as a `target`; nullptr when unrelated.
    void* Upcast(void* instance, const TypeDescription& target) const;
    // Along the base classes by C++ type, so the class named need not be described itself:
    // whether this is `target` or derives from it, and `instance` as that base (nullptr when
    // it is not one).
    bool IsOrDerivesFrom(std::type_index target) const;
    // An enumeration's declared name of value; its number in decimal when none is declared.
    std::string EnumValueText(std::int64_t value) const;
    void* UpcastToBase(void* instance, std::type_index target) const;

    // Members declared on this type, by exact name.
    const FieldDescription* FindDeclaredField(std::string_view name) const;
    const PropertyDescription* FindDeclaredProperty(std::string_view name) const;
    std::vector<const MethodDescription*> FindDeclaredMethods(std::string_view name) const;
    // Instance scope: this type's instance members of any visibility, then the public and
    // protected instance members of its bases, nearest first.
    const FieldDescription* FindInstanceField(std::string_view name) const;
    const PropertyDescription* FindInstanceProperty(std::string_view name) const;
    // Static scope of one type: its static members of any visibility, then the public and
    // protected static members of its bases.
    const FieldDescription* FindStaticField(std::string_view name) const;
    const PropertyDescription* FindStaticProperty(std::string_view name) const;
    // Instance fields in layout order: the bases' first (every visibility), then this type's.
    std::vector<const FieldDescription*> AllInstanceFields() const;

    // Enum values.
    const EnumEntry* FindEnumEntry(std::string_view name) const;
    const EnumEntry* FindEnumEntry(std::int64_t value) const;
    const TypeDescription* EnumUnderlyingType() const { return enumUnderlying ? enumUnderlying->Get() : nullptr; }

    // Lists.
    const TypeDescription* ElementType() const { return element ? element->Get() : nullptr; }

    // Instances. A record comes out all zero; a class through its parameterless constructor;
    // a primitive as its zero; a text empty. Abstract types, interfaces and open generics
    // are InvalidOperationError.
    bool CanCreateInstance() const;
    Value CreateInstance() const;
    Value CreateInstance(std::span<const Value> args) const;
    // Placement of an all-zero record at `address` (records only).
    void ZeroRecord(void* address) const;

    Value Box(const void* address) const { return boxFn(this, address); }
    Value BoxCopy(const void* address) const { return boxCopyFn(this, address); }
    void Unbox(const Value& value, void* address) const { unboxFn(this, value, address); }

private:
    mutable const TypeDescription* declaringCache_ = nullptr;
};

// An ordered set of types, as a code module lists them ("definition order").
class Module {
public:
    explicit Module(std::string name) : name_(std::move(name)) {}
    const std::string& Name() const { return name_; }
    const std::vector<const TypeDescription*>& Types() const { return types_; }

private:
    friend class Registry;
    std::string name_;
    std::vector<const TypeDescription*> types_;
};

} // namespace Reflect
