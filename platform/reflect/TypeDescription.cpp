/*
 * Answers questions about described types at run time and reads, writes, calls and creates through
 * those descriptions. Access through a boxed Value first turns it into a raw address seen as the
 * member's declaring type, then runs the stored getter, setter or invoker on that address; results
 * of reads and calls are finally tied to the owner's lifetime where needed. Casts and lookups
 * follow the base link, and in some cases the interface links, which resolve through a registry,
 * so a link that cannot be resolved behaves as if it were absent. Descriptions are compared by
 * address, so a type must have one description within a registry.
 */
#include "platform/reflect/TypeDescription.h"

#include "platform/reflect/Registry.h"

#include <algorithm>
#include <cstring>
#include <cxxabi.h>

namespace Reflect {

const char* KindName(MemberKind kind)
{
    switch (kind) {
    case MemberKind::Field: return "Field";
    case MemberKind::Property: return "Property";
    case MemberKind::Method: return "Method";
    case MemberKind::Constructor: return "Constructor";
    }
    // Reached for a value that none of the cases lists, so the caller gets a printable name and
    // not a null pointer.
    return "Member";
}

namespace detail {

std::type_index CppTypeOf(const TypeDescription& type) { return type.cppType; }
const std::string& FullNameOf(const TypeDescription& type) { return type.fullName; }
bool IsRecordDescription(const TypeDescription& type) { return type.IsStruct(); }

// Returns null both for an empty reference and for a failed cast. An exact match on the C++ type
// needs no registry; any other target must be described in the registry of the object's own type
// before Upcast can look for a route to it.
void* CastObject(const ObjectRef& ref, std::type_index target)
{
    if (!ref.ptr || ref.type == nullptr) return nullptr;
    if (ref.type->cppType == target) return ref.ptr.get();
    const TypeDescription* described = ref.type->registry ? ref.type->registry->Find(target) : nullptr;
    if (described == nullptr) return nullptr;
    return ref.type->Upcast(ref.ptr.get(), *described);
}

void ThrowInvalidCast(std::string_view from, std::string_view to)
{
    throw InvalidCastError("Unable to cast object of type '" + std::string(from) + "' to type '" + std::string(to) + "'.");
}

std::string CppTypeName(std::type_index type)
{
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw type name is used, so the function still yields text for error
    // messages.
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, so it must be released with free; on
    // failure the pointer is null, which free accepts.
    std::free(demangled);
    return name;
}

std::string CppTypeName(const std::type_info& type) { return CppTypeName(std::type_index(type)); }

void ThrowNotDescribed(const std::type_info& type)
{
    throw InvalidOperationError("type " + CppTypeName(type) + " is not described");
}

void ThrowNullReference(std::string_view what) { throw NullReferenceError(std::string(what)); }

// Any description serves as the way into its registry; a null one, or one without a registry,
// simply finds nothing.
const TypeDescription* FindDescription(const TypeDescription* anyInRegistry, std::type_index type)
{
    return anyInRegistry && anyInRegistry->registry ? anyInRegistry->registry->Find(type) : nullptr;
}

void CheckArgumentCount(const MethodDescription& method, std::size_t given, std::size_t expected)
{
    if (given != expected)
        throw InvalidOperationError("Parameter count mismatch: " + method.name + " takes " + std::to_string(expected) +
                                    ", " + std::to_string(given) + " given.");
}

} // namespace detail

namespace {

// The object or record bytes a boxed instance stands for, seen as `declaring`.
void* InstanceAddress(const Value& instance, const TypeDescription& declaring)
{
    if (instance.IsNull()) throw NullReferenceError("Object reference not set to an instance of an object.");
    if (auto record = instance.AsRecord()) {
        // Records are plain bytes with no base conversion, so the type must match exactly; a
        // related record type is refused.
        if (record->type != &declaring) detail::ThrowInvalidCast(instance.TypeName(), declaring.fullName);
        // The same address serves getters and setters, so const is dropped here; a setter writes
        // straight into these bytes.
        return const_cast<std::byte*>(record->bytes.data());
    }
    if (auto object = instance.AsObject()) {
        // The object's real type may derive from the declaring one, so the address is converted
        // before an accessor sees it. A null result falls through to the same error as a value
        // that is neither record nor object.
        if (void* p = object->type->Upcast(object->ptr.get(), declaring)) return p;
    }
    detail::ThrowInvalidCast(instance.TypeName(), declaring.fullName);
}

// Cuts the name at the first '[', so text inside the brackets can't be mistaken for part of the
// type's own name; without a '[' the whole name is returned. The view points into fullName and
// must not outlive it.
std::string_view HeadOfName(const std::string& fullName)
{
    std::string_view head(fullName);
    return head.substr(0, head.find('['));
}

bool InheritedVisible(const MemberDescription& member)
{
    return member.access == Access::Public || member.access == Access::Protected;
}

// Depth-first search over base and interface links, where a type reaches itself. A shared
// interface may be visited more than once, which costs time only, but a cycle in the links would
// recurse without end.
bool Reaches(const TypeDescription& from, const TypeDescription& to)
{
    if (&from == &to) return true;
    if (const TypeDescription* b = from.BaseType(); b && Reaches(*b, to)) return true;
    for (const auto& link : from.interfaces)
        if (const TypeDescription* i = link.type.Get(); i && Reaches(*i, to)) return true;
    return false;
}

// Whether a boxed argument may be passed for a parameter of `type`.
bool ArgumentFits(const TypeDescription* type, const Value& value)
{
    if (type == nullptr) return false;
    // Null fits classes and interfaces but not value types.
    if (value.IsNull()) return !type->IsValueType();
    if (auto object = value.AsObject()) return type->IsAssignableFrom(*object->type);
    const TypeDescription* valueType = type->registry ? type->registry->DescriptionOf(value) : nullptr;
    // Values that aren't objects need exactly the parameter's description; no numeric widening is
    // tried, so a boxed 32-bit integer does not fit a 64-bit parameter.
    return valueType == type;
}

// An object reached through an owning reference (an embedded object, a list, a reference
// returned by a getter) shares that ownership, so it outlives a temporary owner as it would
// under the class library's collector.
Value KeepOwner(Value result, const Value& instance)
{
    const ObjectRef* reached = result.AsObject();
    const ObjectRef* owner = instance.AsObject();
    // A use count of zero marks a pointer that owns nothing, even if it is not null. The result is
    // left alone when it already has an owner, or when the instance has no ownership to share.
    if (reached == nullptr || owner == nullptr || reached->ptr.use_count() != 0 || owner->ptr.use_count() == 0)
        return result;
    // The aliasing constructor shares the owner's count but points at the reached object. If the
    // owner's count was 1, it is now at least 2, and the reached address stays valid after the
    // caller drops the owner.
    return ObjectRef{reached->type, std::shared_ptr<void>(owner->ptr, reached->ptr.get())};
}

} // namespace

const TypeDescription* TypeRef::Resolve() const { return registry ? registry->Find(cppType) : nullptr; }

// Fields.

Value FieldDescription::GetValue(const Value& instance) const
{
    // Static members ignore the instance, so a null Value is acceptable here.
    if (isStatic) return Get(nullptr);
    return KeepOwner(Get(InstanceAddress(instance, *declaringType)), instance);
}

void FieldDescription::SetValue(Value& instance, const Value& value) const
{
    // Checked before the static case, so constants are refused for static and instance fields
    // alike.
    if (isInitOnly) throw InvalidOperationError("Cannot set the constant field " + name + ".");
    if (isStatic) return Set(nullptr, value);
    Set(InstanceAddress(instance, *declaringType), value);
}

// Properties.

Value PropertyDescription::Get(const void* instance) const
{
    if (!hasGetter) throw InvalidOperationError("Property get method not found: " + name + ".");
    if (indexType) throw InvalidOperationError("Property " + name + " needs an index.");
    // The second argument carries the index; null tells the accessor that there is none, and the
    // check above keeps indexed properties from getting here.
    return getter(instance, nullptr);
}

void PropertyDescription::Set(void* instance, const Value& value) const
{
    if (!hasSetter) throw InvalidOperationError("Property set method not found: " + name + ".");
    if (indexType) throw InvalidOperationError("Property " + name + " needs an index.");
    setter(instance, nullptr, value);
}

Value PropertyDescription::GetIndexed(const void* instance, const Value& index) const
{
    if (!hasGetter) throw InvalidOperationError("Property get method not found: " + name + ".");
    if (!indexType) throw InvalidOperationError("Property " + name + " takes no index.");
    return getter(instance, &index);
}

void PropertyDescription::SetIndexed(void* instance, const Value& index, const Value& value) const
{
    if (!hasSetter) throw InvalidOperationError("Property set method not found: " + name + ".");
    if (!indexType) throw InvalidOperationError("Property " + name + " takes no index.");
    setter(instance, &index, value);
}

Value PropertyDescription::GetValue(const Value& instance) const
{
    if (isStatic) return Get(nullptr);
    return KeepOwner(Get(InstanceAddress(instance, *declaringType)), instance);
}

void PropertyDescription::SetValue(Value& instance, const Value& value) const
{
    // The address is worked out before Set runs, so a null instance is reported ahead of a missing
    // setter.
    Set(isStatic ? nullptr : InstanceAddress(instance, *declaringType), value);
}

// Methods and constructors.

Value MethodDescription::Invoke(void* target, std::span<const Value> args) const
{
    // The checks run in a fixed order, so a call with several errors reports the first: unbound
    // generics, argument count, missing body, then missing target.
    if (genericParameterCount > 0)
        throw InvalidOperationError("Late bound operations cannot be performed on " + name +
                                    ": it has unbound generic parameters.");
    detail::CheckArgumentCount(*this, args.size(), parameters.size());
    if (!invoker) throw InvalidOperationError("Cannot invoke the abstract method " + name + ".");
    if (!isStatic && target == nullptr) throw NullReferenceError("Non-static method " + name + " requires a target.");
    // A target given for a static method is dropped, and the null third argument means no generic
    // argument is supplied.
    return invoker(isStatic ? nullptr : target, args, nullptr);
}

Value MethodDescription::InvokeGeneric(const TypeDescription& genericArgument, void* target, std::span<const Value> args) const
{
    if (genericParameterCount != 1) throw InvalidOperationError(name + " is not a generic method of one parameter.");
    detail::CheckArgumentCount(*this, args.size(), parameters.size());
    if (!isStatic && target == nullptr) throw NullReferenceError("Non-static method " + name + " requires a target.");
    // The type argument travels to the invoker as a description; exactly one is supported, hence
    // the count check above.
    return invoker(isStatic ? nullptr : target, args, &genericArgument);
}

Value MethodDescription::InvokeOn(const Value& target, std::span<const Value> args) const
{
    if (isStatic) return Invoke(nullptr, args);
    // The boxed target is converted to the declaring type first, so an inherited method gets the
    // base's address and not the derived object's.
    return KeepOwner(Invoke(InstanceAddress(target, *declaringType), args), target);
}

// Passes the arguments on unchecked; CreateInstance matches their count and types before calling
// this.
Value ConstructorDescription::Create(std::span<const Value> args) const { return creator(args); }

// Types.

bool TypeDescription::IsStruct() const
{
    return kind == Kind::ComponentRecord || kind == Kind::BufferElement || kind == Kind::SerializableRecord ||
           kind == Kind::Record;
}

bool TypeDescription::IsValueType() const
{
    return IsStruct() || kind == Kind::Primitive || kind == Kind::Decimal || kind == Kind::Enum || kind == Kind::Void;
}

bool TypeDescription::IsClass() const { return kind == Kind::Class || kind == Kind::String || kind == Kind::List; }

bool TypeDescription::IsSerializable() const
{
    return kind == Kind::SerializableRecord || FindAttribute<SerializableAttribute>(attributes) != nullptr;
}

// Only the head counts: "Box[A+B]" is not nested, although its argument is.
bool TypeDescription::IsNested() const { return HeadOfName(fullName).find('+') != std::string_view::npos; }

const TypeDescription* TypeDescription::DeclaringType() const
{
    if (declaringCache_) return declaringCache_;
    std::string_view head = HeadOfName(fullName);
    // The last '+' separates the innermost name: "N.A+B+C[D+E]" has the head "N.A+B+C" and so the
    // declaring type "N.A+B".
    std::size_t plus = head.rfind('+');
    if (plus == std::string_view::npos || registry == nullptr) return nullptr;
    // Only a successful lookup is remembered; after a null result the next call searches again, so
    // a type registered later can still be found.
    declaringCache_ = registry->FindByFullName(head.substr(0, plus));
    return declaringCache_;
}

// Scans the whole module and keeps direct children only, because DeclaringType gives the immediate
// parent; deeper levels need a further call on each result.
std::vector<const TypeDescription*> TypeDescription::NestedTypes() const
{
    std::vector<const TypeDescription*> out;
    if (module == nullptr) return out;
    for (const TypeDescription* t : module->Types())
        if (t->DeclaringType() == this) out.push_back(t);
    return out;
}

const TypeDescription* TypeDescription::BaseType() const { return base ? base->type.Get() : nullptr; }

std::vector<const TypeDescription*> TypeDescription::Interfaces() const
{
    std::vector<const TypeDescription*> out;
    for (const auto& link : interfaces)
        if (const TypeDescription* t = link.type.Get()) out.push_back(t);
    return out;
}

std::vector<const TypeDescription*> TypeDescription::AllInterfaces() const
{
    std::vector<const TypeDescription*> out;
    // A lambda can't name itself, so it is passed in as its own argument to recurse.
    auto add = [&](auto& self, const TypeDescription& type) -> void {
        for (const TypeDescription* i : type.Interfaces()) {
            // Keeps the first occurrence only. If this type implements I1, I1 extends I0, and the
            // base implements I0 again, the result is I1, I0.
            if (std::find(out.begin(), out.end(), i) == out.end()) out.push_back(i);
            self(self, *i);
        }
    };
    for (const TypeDescription* t = this; t != nullptr; t = t->BaseType()) add(add, *t);
    return out;
}

const TypeDescription* TypeDescription::GenericDefinition() const
{
    if (isGenericDefinition) return this;
    return genericDefinition;
}

std::vector<const TypeDescription*> TypeDescription::GenericArguments() const
{
    std::vector<const TypeDescription*> out;
    // Unresolved arguments stay in the list as null, unlike in Interfaces, so that positions still
    // match the generic parameters; callers must check for null.
    for (const auto& ref : genericArguments) out.push_back(ref.Get());
    return out;
}

// The question runs from other to this: a base or interface is assignable from the types that
// derive from it or implement it.
bool TypeDescription::IsAssignableFrom(const TypeDescription& other) const
{
    if (Reaches(other, *this)) return true;
    // Every interface type converts to the root object class.
    return other.IsInterface() && registry && this == &registry->ObjectType();
}

bool TypeDescription::IsSubclassOf(const TypeDescription& other) const
{
    // Starts at the base, so a type is not a subclass of itself, and interfaces don't count.
    for (const TypeDescription* t = BaseType(); t != nullptr; t = t->BaseType())
        if (t == &other) return true;
    return false;
}

// Converts an address one link at a time, because a base or interface subobject may lie at a
// different address from the whole object. Null means that no route exists or that the instance
// was null.
void* TypeDescription::Upcast(void* instance, const TypeDescription& target) const
{
    if (instance == nullptr) return nullptr;
    if (this == &target) return instance;
    auto through = [&](const Link& link) -> void* {
        const TypeDescription* next = link.type.Get();
        if (next == nullptr) return nullptr;
        // A link without an upcast function leaves the address unchanged. Otherwise the next level
        // continues from the converted one: if a link turns 0x1000 into 0x1010, the following link
        // starts at 0x1010.
        return next->Upcast(link.upcast ? link.upcast(instance) : instance, target);
    };
    // The base is tried before the interfaces and the first route found wins, so this order
    // decides which address is returned when the target can be reached in several ways.
    if (base)
        if (void* p = through(*base)) return p;
    for (const auto& link : interfaces)
        if (void* p = through(link)) return p;
    return nullptr;
}

namespace {

// Follows the base links from type towards target, converting *address on the way when one is
// given; whether target is on the chain.
bool WalkBases(const TypeDescription& type, std::type_index target, void** address)
{
    for (const TypeDescription* t = &type; t != nullptr;) {
        if (t->cppType == target) return true;
        if (!t->base) return false;
        // The address must be converted before the target test below, which returns at once. After
        // a failed walk it may already have moved, so it is meaningful only when the result is
        // true.
        if (address && t->base->upcast) *address = t->base->upcast(*address);
        // Compares the link's own C++ type, so a base is recognised even when its description
        // can't be resolved.
        if (t->base->type.cppType == target) return true;
        t = t->base->type.Get();
    }
    return false;
}

} // namespace

std::string TypeDescription::EnumValueText(std::int64_t value) const
{
    // When several names share a value the first listed wins; a value with no name comes back as
    // decimal digits, such as "-3".
    for (const auto& entry : enumValues)
        if (entry.value == value) return entry.name;
    return std::to_string(value);
}

// Matches by C++ type and follows base links only, so the target needs no description of its own,
// and interfaces are not found this way.
bool TypeDescription::IsOrDerivesFrom(std::type_index target) const { return WalkBases(*this, target, nullptr); }

void* TypeDescription::UpcastToBase(void* instance, std::type_index target) const
{
    if (instance == nullptr) return nullptr;
    // The walk updates the local copy of the pointer; on failure that half-converted address is
    // discarded.
    return WalkBases(*this, target, &instance) ? instance : nullptr;
}

const FieldDescription* TypeDescription::FindDeclaredField(std::string_view fieldName) const
{
    for (const auto& f : fields)
        if (f->name == fieldName) return f.get();
    return nullptr;
}

const PropertyDescription* TypeDescription::FindDeclaredProperty(std::string_view propertyName) const
{
    for (const auto& p : properties)
        if (p->name == propertyName) return p.get();
    return nullptr;
}

// Returns each overload in declaration order, static and instance alike; choosing among them is
// left to the caller.
std::vector<const MethodDescription*> TypeDescription::FindDeclaredMethods(std::string_view methodName) const
{
    std::vector<const MethodDescription*> out;
    for (const auto& m : methods)
        if (m->name == methodName) out.push_back(m.get());
    return out;
}

namespace {

// Searches from the type up through its bases, so a nearer member hides a farther one of the same
// name; the list pointer selects fields or properties.
template <class Member, class List>
const Member* FindScoped(const TypeDescription* type, std::string_view name, bool wantStatic, List TypeDescription::*list)
{
    bool own = true;
    for (; type != nullptr; type = type->BaseType(), own = false) {
        // Access matters only beyond the starting type. If D's base B has a private "x" and B's
        // base C a protected "x", a search from D skips B's and returns C's.
        for (const auto& m : type->*list)
            if (m->isStatic == wantStatic && m->name == name && (own || InheritedVisible(*m))) return m.get();
    }
    return nullptr;
}

} // namespace

const FieldDescription* TypeDescription::FindInstanceField(std::string_view fieldName) const
{
    return FindScoped<FieldDescription>(this, fieldName, false, &TypeDescription::fields);
}

const PropertyDescription* TypeDescription::FindInstanceProperty(std::string_view propertyName) const
{
    return FindScoped<PropertyDescription>(this, propertyName, false, &TypeDescription::properties);
}

const FieldDescription* TypeDescription::FindStaticField(std::string_view fieldName) const
{
    return FindScoped<FieldDescription>(this, fieldName, true, &TypeDescription::fields);
}

const PropertyDescription* TypeDescription::FindStaticProperty(std::string_view propertyName) const
{
    return FindScoped<PropertyDescription>(this, propertyName, true, &TypeDescription::properties);
}

std::vector<const FieldDescription*> TypeDescription::AllInstanceFields() const
{
    std::vector<const FieldDescription*> out;
    // Base fields come first, so a base with a and b under a type with c gives a, b, c. Nothing is
    // hidden or filtered by access: private base fields and repeated names all appear.
    if (const TypeDescription* b = BaseType()) out = b->AllInstanceFields();
    for (const auto& f : fields)
        if (!f->isStatic) out.push_back(f.get());
    return out;
}

// The result points into enumValues, so it holds only while that list is unchanged.
const TypeDescription::EnumEntry* TypeDescription::FindEnumEntry(std::string_view entryName) const
{
    for (const auto& e : enumValues)
        if (e.name == entryName) return &e;
    return nullptr;
}

const TypeDescription::EnumEntry* TypeDescription::FindEnumEntry(std::int64_t value) const
{
    for (const auto& e : enumValues)
        if (e.value == value) return &e;
    return nullptr;
}

bool TypeDescription::CanCreateInstance() const { return !isAbstract && !isGenericDefinition && !IsInterface(); }

Value TypeDescription::CreateInstance() const
{
    if (!CanCreateInstance()) throw InvalidOperationError("Cannot create an instance of " + fullName + ".");
    switch (kind) {
    case Kind::ComponentRecord:
    case Kind::BufferElement:
    case Kind::SerializableRecord:
    // The vector value-initialises its elements, so a new record is all zero bytes and no
    // constructor runs.
    case Kind::Record: return RecordValue{this, std::vector<std::byte>(size)};
    // An enum starts at 0 even if no entry has that value.
    case Kind::Enum: return EnumValue{this, 0};
    case Kind::String: return Value(std::string());
    case Kind::Primitive:
    case Kind::Decimal: {
        // One zeroed buffer serves each primitive and decimal type, so such a type must fit in 32
        // bytes and need no more than the maximum standard alignment.
        alignas(std::max_align_t) unsigned char zero[32] = {};
        return BoxCopy(zero);
    }
    case Kind::Void: throw InvalidOperationError("Cannot create an instance of System.Void.");
    // The remaining kinds, such as classes and lists, go on to the constructor search below.
    default: break;
    }
    for (const auto& c : constructors)
        if (c->parameters.empty() && c->access == Access::Public) return c->Create({});
    throw InvalidOperationError("No parameterless constructor defined for type " + fullName + ".");
}

Value TypeDescription::CreateInstance(std::span<const Value> args) const
{
    // An empty list takes the default path, so records and primitives are zeroed without needing a
    // constructor.
    if (args.empty()) return CreateInstance();
    if (!CanCreateInstance()) throw InvalidOperationError("Cannot create an instance of " + fullName + ".");
    for (const auto& c : constructors) {
        if (c->access != Access::Public || c->parameters.size() != args.size()) continue;
        bool fits = true;
        for (std::size_t i = 0; i < args.size() && fits; ++i) fits = ArgumentFits(c->parameters[i].Type(), args[i]);
        // The first fitting public constructor wins, with no search for a closer match: if one
        // taking a base class is listed before one taking the derived class, a derived object
        // picks the former.
        if (fits) return c->Create(args);
    }
    throw InvalidOperationError("Constructor on type " + fullName + " not found.");
}

// Overwrites size bytes in place, so the address must be non-null and have at least that much
// writable room.
void TypeDescription::ZeroRecord(void* address) const
{
    if (!IsStruct()) throw InvalidOperationError(fullName + " is not a record");
    std::memset(address, 0, size);
}

} // namespace Reflect
