/*
 * Answers questions about the types in a reflection registry and reaches their members by name or
 * handle, in the manner of .NET reflection. Type searches run through the module iterators, which
 * find the program's own module by its name. By-name access to an object first resolves its type
 * with TypeOf, then looks up the member and uses it. The description functions build on one
 * another, from a single member up to the whole registry, and take the visible members from
 * ScopeMembers. No state is kept here between calls.
 */
#include "HalvornTools/Reflection/ReflectionUtils.h"

#include "HalvornTools/Utils/UnicodeCategories.h"
#include "HalvornTools/Utils/Utf16.h"

#include <algorithm>
#include <typeinfo>

namespace HalvornTools {

using Reflect::Access;
using Reflect::FieldDescription;
using Reflect::MemberKind;
using Reflect::MethodDescription;
using Reflect::PropertyDescription;
using Reflect::TypeDescription;

namespace {

// Changes ASCII letters only. The bytes of a multi-byte UTF-8 character lie outside A to Z and
// pass through unchanged, so the text stays valid UTF-8.
std::string ToLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Private and internal members of a base class do not count as inherited.
bool InheritedVisible(const Reflect::MemberDescription& m) { return m.access == Access::Public || m.access == Access::Protected; }

// Each registry has its own root object type, so the comparison goes through the type's own
// registry; a type without one is not a root.
bool IsRootObject(const TypeDescription* t) { return t != nullptr && t->registry != nullptr && t == &t->registry->ObjectType(); }

// A reference to a type with no description falls back to a name made from its C++ type, so
// description texts can still print it.
std::string ShortNameOf(const Reflect::TypeRef& ref)
{
    if (const TypeDescription* t = ref.Get()) return t->name;
    return Reflect::detail::CppTypeName(ref.cppType);
}

std::string FullNameOf(const Reflect::TypeRef& ref)
{
    if (const TypeDescription* t = ref.Get()) return t->fullName;
    return Reflect::detail::CppTypeName(ref.cppType);
}

// Members of `type` visible in instance scope: every own member, then the public and
// protected instance members of the bases, nearest first.
template <class Member, class List>
std::vector<const Member*> ScopeMembers(const TypeDescription* type, List TypeDescription::*list, bool includeOwnStatic)
{
    // Nothing is removed by name: a member redeclared in a derived class is listed together with
    // the base member it hides, the derived one first.
    std::vector<const Member*> out;
    bool own = true;
    for (const TypeDescription* t = type; t != nullptr; t = t->BaseType(), own = false) {
        // The root object's members are left out, so asking for the root type itself gives an
        // empty list.
        if (IsRootObject(t)) break;
        for (const auto& m : t->*list) {
            // Own members pass whatever their access, statics only on request. From the first base
            // on, statics are dropped even when includeOwnStatic is set.
            if (own ? (includeOwnStatic || !m->isStatic) : (!m->isStatic && InheritedVisible(*m))) out.push_back(m.get());
        }
    }
    return out;
}

// Fills numbered placeholders, with doubled braces standing for single ones: "{{ {0} }}" with the
// argument "x" gives "{ x }". Arguments are appended without being scanned, so braces inside a
// type name are harmless.
std::string Format(std::string format, const std::vector<std::string>& args)
{
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // The doubled brace has to be tested before the single one, or "{{" would be taken for the
        // start of a placeholder.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
        } else if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
        } else if (c == '{') {
            std::size_t close = format.find('}', i);
            // An index beyond the arguments makes at() throw std::out_of_range instead of reading
            // past the end.
            out += args.at(static_cast<std::size_t>(std::stoi(format.substr(i + 1, close - i - 1))));
            i = close;
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

// Type discovery.

std::vector<ReflectionUtils::Type> ReflectionUtils::GetAllDerivedTypes(Type baseClass, const Registry& registry)
{
    std::vector<Type> out;
    // Assigning out is enough because ForEachOwnModule runs its action at most once; with several
    // modules only the last one's types would remain.
    ForEachOwnModule([&](Assembly module) { out = GetAllDerivedTypes(baseClass, module); }, registry);
    return out;
}

std::vector<ReflectionUtils::Type> ReflectionUtils::GetAllDerivedTypes(Type baseClass, Assembly checkedAssembly)
{
    std::vector<Type> out;
    if (checkedAssembly == nullptr) return out;
    // A type is assignable to itself, so baseClass has to be excluded explicitly for the list to
    // hold derived types only.
    for (Type t : checkedAssembly->Types())
        if (t != baseClass && IsAssignableFromAllowingGenerics(baseClass, t)) out.push_back(t);
    return out;
}

void ReflectionUtils::ForEachDerivedType(Type t, const std::function<void(Type)>& action, const Registry& registry)
{
    // The list is complete before the first action runs, so an action does not take part in the
    // search.
    for (Type derived : GetAllDerivedTypes(t, registry)) action(derived);
}

std::vector<ReflectionUtils::Type> ReflectionUtils::GetAllOwnModuleTypes(const Registry& registry)
{
    std::vector<Type> out;
    ForEachOwnModule([&](Assembly module) { out = module->Types(); }, registry);
    return out;
}

// Runs the action once, or not at all when the own module is not among the registry's modules.
// Callers rely on this: a search without the own module ends empty, not with an error.
void ReflectionUtils::ForEachOwnModule(const std::function<void(Assembly)>& action, const Registry& registry)
{
    if (Assembly own = GetExecutingAssembly(registry)) action(own);
}

void ReflectionUtils::IterateTypes(const std::function<void(Type)>& action, bool allAsemblies, const Registry& registry)
{
    if (!allAsemblies) {
        ForEachOwnModule([&](Assembly module) { IterateTypes(action, module); }, registry);
        return;
    }
    for (Assembly module : registry.Modules()) IterateTypes(action, module);
}

void ReflectionUtils::IterateTypes(const std::function<void(Type)>& action, Assembly assembly)
{
    if (assembly == nullptr) return;
    for (Type t : assembly->Types()) action(t);
}

// Visits the given type first, then its public nested types depth first. The starting type's own
// visibility is not tested, while a nested type that is not public is skipped along with
// everything nested inside it.
void ReflectionUtils::IterateNestedTypesRecursively(Type type, const std::function<void(Type)>& action)
{
    if (type == nullptr) return;
    action(type);
    for (Type nested : type->NestedTypes())
        if (nested->IsNestedPublic()) IterateNestedTypesRecursively(nested, action);
}

ReflectionUtils::Type ReflectionUtils::GetTypeByName(std::string_view typeName, bool allAsemblies, bool fullName,
                                                      const Registry& registry)
{
    // The iteration has no early stop, so when several types share a short name the last one
    // visited is returned. Searching by full name narrows the match.
    Type found = nullptr;
    IterateTypes(
        [&](Type t) {
            if ((fullName ? t->fullName : t->name) == typeName) found = t;
        },
        allAsemblies, registry);
    return found;
}

ReflectionUtils::Type ReflectionUtils::GetTypeByName(std::string_view typeName, Assembly assembly, bool fullName)
{
    Type found = nullptr;
    IterateTypes(
        [&](Type t) {
            if ((fullName ? t->fullName : t->name) == typeName) found = t;
        },
        assembly);
    return found;
}

std::string ReflectionUtils::GetName(Type type, bool fullName)
{
    if (type == nullptr) ThrowMissing();
    return fullName ? type->fullName : type->name;
}

bool ReflectionUtils::DoesClassExist(std::string_view classNameWithNamespace, const Registry& registry)
{
    return GetTypeByName(classNameWithNamespace, true, true, registry) != nullptr;
}

// An absent or empty name simply counts as not existing. Unlike DoesClassExist, this looks at the
// own module alone and stops at the first match.
bool ReflectionUtils::DoesClassExistInOwnModule(const std::optional<std::string>& classNameWithNamespace,
                                                const Registry& registry)
{
    if (!classNameWithNamespace || classNameWithNamespace->empty()) return false;
    for (Type t : registry.OwnModule().Types())
        if (t->fullName == *classNameWithNamespace) return true;
    return false;
}

ReflectionUtils::Assembly ReflectionUtils::GetAssemblyByName(std::string_view name, const Registry& registry)
{
    Assembly found = nullptr;
    for (Assembly module : registry.Modules()) {
        if (module->Name() != name) continue;
        // The loop goes on after a match just to detect a second module of the same name.
        // DoesAssemblyExist and the lookups below pass this exception on, so they can throw as
        // well as report nothing found.
        if (found != nullptr) throw Reflect::ReflectError("more than one loaded module is named " + std::string(name));
        found = module;
    }
    return found;
}

bool ReflectionUtils::DoesAssemblyExist(std::string_view name, const Registry& registry)
{
    return GetAssemblyByName(name, registry) != nullptr;
}

// Looks the own module up by name among the registry's modules instead of returning it directly,
// so the result is null when it is not listed there.
ReflectionUtils::Assembly ReflectionUtils::GetExecutingAssembly(const Registry& registry)
{
    return GetAssemblyByName(registry.OwnModule().Name(), registry);
}

// The companion modules are found by suffix alone: for an own module named Game, this and the next
// two functions look for Game-Editor, Game-firstpass and Game-Editor-firstpass, and return null
// for one that is not loaded.
ReflectionUtils::Assembly ReflectionUtils::GetEditorAssembly(const Registry& registry)
{
    return GetAssemblyByName(registry.OwnModule().Name() + "-Editor", registry);
}

ReflectionUtils::Assembly ReflectionUtils::GetFirstPassAssembly(const Registry& registry)
{
    return GetAssemblyByName(registry.OwnModule().Name() + "-firstpass", registry);
}

ReflectionUtils::Assembly ReflectionUtils::GetEditorFirstPassAssembly(const Registry& registry)
{
    return GetAssemblyByName(registry.OwnModule().Name() + "-Editor-firstpass", registry);
}

// Instances.

bool ReflectionUtils::CanCreateInstance(Type type)
{
    return type != nullptr && !type->isAbstract && !type->ContainsGenericParameters() && !type->IsInterface();
}

ReflectionUtils::Object ReflectionUtils::CreateInstance(Type type, std::span<const Object> args)
{
    return Required(type)->CreateInstance(args);
}

// Members by name.

void ReflectionUtils::ThrowMissing()
{
    throw Reflect::NullReferenceError("Object reference not set to an instance of an object.");
}

// Gives the by-name functions a type that is never null. An object without a description is either
// null, reported as a null reference, or a value of an undescribed type, reported with its type
// name.
ReflectionUtils::Type ReflectionUtils::TypeOf(const Object& obj)
{
    Type t = obj.Description();
    if (t == nullptr) {
        if (obj.IsNull()) ThrowMissing();
        throw Reflect::InvalidOperationError("a " + obj.TypeName() + " has no members to reach by name");
    }
    return t;
}

const ReflectionUtils::Registry& ReflectionUtils::RegistryOf(const Object& obj) { return *TypeOf(obj)->registry; }

ReflectionUtils::FieldInfo ReflectionUtils::GetFieldInfo(const Object& obj, std::string_view name)
{
    return TypeOf(obj)->FindInstanceField(name);
}

ReflectionUtils::PropertyInfo ReflectionUtils::GetPropertyInfo(const Object& obj, std::string_view name)
{
    return TypeOf(obj)->FindInstanceProperty(name);
}

// The lookup may return null for an unknown name, which is why its result passes through Required
// before the value is read.
ReflectionUtils::Object ReflectionUtils::GetProperty(const Object& obj, std::string_view name)
{
    return Required(GetPropertyInfo(obj, name))->GetValue(obj);
}

ReflectionUtils::PropertyInfo ReflectionUtils::GetIndexerInfo(Type type, Type itemType)
{
    if (type == nullptr) return nullptr;
    // An indexer is a property named Item that takes an index. Both types must match exactly:
    // asking for String finds an Item of type String indexed by System.Int32, but not one indexed
    // by another integer type.
    for (PropertyInfo p : ScopeMembers<PropertyDescription>(type, &TypeDescription::properties, false)) {
        if (p->name != "Item" || p->access != Access::Public || !p->indexType) continue;
        Type index = p->IndexType();
        if (p->DeclaredType() == itemType && index != nullptr && index->fullName == "System.Int32") return p;
    }
    return nullptr;
}

// Static members.

ReflectionUtils::FieldInfo ReflectionUtils::GetStaticFieldInfo(Type type, std::string_view name)
{
    // Walks from the type towards its bases, so a static declared in a derived class hides one of
    // the same name further up. A null type gives null.
    for (Type t = type; t != nullptr; t = t->BaseType())
        if (FieldInfo f = t->FindStaticField(name)) return f;
    return nullptr;
}

ReflectionUtils::PropertyInfo ReflectionUtils::GetStaticPropertyInfo(Type type, std::string_view name)
{
    for (Type t = type; t != nullptr; t = t->BaseType())
        if (PropertyInfo p = t->FindStaticProperty(name)) return p;
    return nullptr;
}

ReflectionUtils::Object ReflectionUtils::GetStaticField(Type type, std::string_view name, bool failIfNoField)
{
    // The whole base chain is searched for a field before any property is considered, so a field
    // in a base class wins over a property of the same name in the derived class. Statics need no
    // instance, hence the nullptr.
    if (FieldInfo f = GetStaticFieldInfo(type, name)) return f->Get(nullptr);
    if (PropertyInfo p = GetStaticPropertyInfo(type, name)) return p->Get(nullptr);
    // With failIfNoField off, a missing member gives an empty Object, and so does a null type.
    if (!failIfNoField) return Object();
    throw Reflect::ReflectError(Required(type)->name + " has no static field or property with name " + std::string(name));
}

// Members by handle.

ReflectionUtils::Object ReflectionUtils::GetValue(MemberInfo m, const Object& obj)
{
    Required(m);
    // The kind tag says which description type the handle really points to, so it must be checked
    // before the downcast. A member of any other kind, such as a method, ends in the exception.
    if (m->kind == MemberKind::Field) return static_cast<FieldInfo>(m)->GetValue(obj);
    if (m->kind == MemberKind::Property) return static_cast<PropertyInfo>(m)->GetValue(obj);
    throw Reflect::ReflectError("GetValue: " + m->name + " is neither a field nor a property");
}

void ReflectionUtils::SetValue(MemberInfo m, Object& obj, const Object& value)
{
    Required(m);
    if (m->kind == MemberKind::Field) return static_cast<FieldInfo>(m)->SetValue(obj, value);
    if (m->kind == MemberKind::Property) return static_cast<PropertyInfo>(m)->SetValue(obj, value);
    throw Reflect::ReflectError("SetValue: " + m->name + " is neither a field nor a property");
}

ReflectionUtils::Type ReflectionUtils::GetFieldPropertyType(MemberInfo m)
{
    // Here a null handle or a member of another kind gives null, whereas GetValue and SetValue
    // throw for another kind.
    if (m == nullptr) return nullptr;
    if (m->kind == MemberKind::Field) return static_cast<FieldInfo>(m)->DeclaredType();
    if (m->kind == MemberKind::Property) return static_cast<PropertyInfo>(m)->DeclaredType();
    return nullptr;
}

// Method calls.

ReflectionUtils::Object ReflectionUtils::CallStaticMethod(Type t, std::string_view name, std::span<const Object> methodParams)
{
    // The nearest class with a static method of this name decides. Instance methods of that name
    // are passed over, so the search can go on to a base class past them.
    for (Type c = Required(t); c != nullptr; c = c->BaseType()) {
        MethodInfo found = nullptr;
        for (MethodInfo m : c->FindDeclaredMethods(name)) {
            if (!m->isStatic) continue;
            // Parameters are not compared, so two static overloads in one class cannot be told
            // apart and the call is refused, even if the argument count would fit only one.
            if (found != nullptr) throw Reflect::AmbiguousMatchError("Ambiguous match found for " + std::string(name) + " in " + c->name + ".");
            found = m;
        }
        if (found != nullptr) return found->Invoke(nullptr, methodParams);
    }
    throw Reflect::ReflectError("static method " + std::string(name) + " not found in " + t->name);
}

ReflectionUtils::Object ReflectionUtils::CallStaticGenericMethod(Type t, std::string_view name, Type genericParam,
                                                                std::span<const Type> types,
                                                                std::span<const Object> methodParams)
{
    MethodInfo found = nullptr;
    for (MethodInfo m : Required(t)->FindDeclaredMethods(name)) {
        // Only methods with exactly one generic parameter qualify, and their parameter types must
        // equal the given ones in number and order. Bases are not searched, unlike in
        // CallStaticMethod.
        if (!m->isStatic || m->genericParameterCount != 1 || m->parameters.size() != types.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < types.size() && same; ++i) same = m->parameters[i].Type() == types[i];
        if (same) {
            found = m;
            break;
        }
    }
    return Required(found)->InvokeGeneric(*Required(genericParam), nullptr, methodParams);
}

ReflectionUtils::Object ReflectionUtils::CallMethod(const Object& obj, std::string_view name,
                                                    std::span<const Object> methodParams)
{
    Type type = TypeOf(obj);
    MethodInfo found = nullptr;
    bool own = true;
    // The nearest class that declares the name decides, so an override hides what it overrides.
    for (Type t = type; t != nullptr && found == nullptr; t = t->BaseType(), own = false) {
        // The loop runs through all methods of the class even after a match, so that a second
        // overload is noticed. Overloads in different classes are not ambiguous, since the outer
        // loop stops after the first class with a match.
        for (MethodInfo m : t->FindDeclaredMethods(name)) {
            if (!own && !InheritedVisible(*m)) continue;
            if (found != nullptr) throw Reflect::AmbiguousMatchError("Ambiguous match found for " + std::string(name) + ".");
            found = m;
        }
    }
    return Required(found)->InvokeOn(obj, methodParams);
}

// Chooses an overload by the stated parameter types, which CallMethod cannot do. Types are
// compared for identity: a stated derived type does not match a parameter declared with its base.
// The method's result is discarded.
void ReflectionUtils::CallMethodExplicitParamTypes(const Object& obj, std::string_view name,
                                                   std::span<const std::pair<Type, Object>> methodParams)
{
    Type type = TypeOf(obj);
    MethodInfo found = nullptr;
    // Unlike in CallMethod, a class that declares the name with other parameters does not end the
    // search; a matching public method in a base is still found.
    for (Type t = type; t != nullptr && found == nullptr; t = t->BaseType()) {
        for (MethodInfo m : t->FindDeclaredMethods(name)) {
            if (m->access != Access::Public || m->genericParameterCount != 0 || m->parameters.size() != methodParams.size())
                continue;
            bool same = true;
            for (std::size_t i = 0; i < methodParams.size() && same; ++i) same = m->parameters[i].Type() == methodParams[i].first;
            if (same) {
                found = m;
                break;
            }
        }
    }
    // The stated types have served their purpose once the overload is chosen; just the values are
    // passed on, in the same order.
    std::vector<Object> args;
    for (const auto& pair : methodParams) args.push_back(pair.second);
    Required(found)->InvokeOn(obj, args);
}

// Attributes.

std::vector<const Reflect::Attribute*> ReflectionUtils::ClassAttributes(Type type)
{
    std::vector<const Reflect::Attribute*> out;
    bool own = true;
    for (Type t = type; t != nullptr; t = t->BaseType(), own = false) {
        for (const auto& a : t->attributes) {
            // Attributes set on the type itself are all kept; those of a base count only when
            // their class declares itself inherited.
            if (!own && !a->Inherited()) continue;
            if (!own && !a->AllowMultiple()) {
                // An attribute that may appear once is overridden by the nearest one of exactly
                // the same class: if Derived and Base both carry it, only Derived's is returned.
                // This depends on walking from the type upwards.
                bool hidden = std::any_of(out.begin(), out.end(), [&](const Reflect::Attribute* seen) {
                    return typeid(*seen) == typeid(*a);
                });
                if (hidden) continue;
            }
            out.push_back(a.get());
        }
    }
    return out;
}

std::vector<ReflectionUtils::MemberInfo> ReflectionUtils::PublicFieldsThenProperties(Type type)
{
    std::vector<MemberInfo> out;
    if (type == nullptr) return out;
    // Fields come before properties, and within each group the type's own members before inherited
    // ones. Public statics are included for the type itself but not for its bases.
    for (FieldInfo f : ScopeMembers<FieldDescription>(type, &TypeDescription::fields, true))
        if (f->IsPublic()) out.push_back(f);
    for (PropertyInfo p : ScopeMembers<PropertyDescription>(type, &TypeDescription::properties, true))
        if (p->IsPublic()) out.push_back(p);
    return out;
}

// Type tests and names.

// Any value type but the primitives, enums and decimal: System.Void counts, as in the class library.
bool ReflectionUtils::IsStruct(Type t)
{
    return t != nullptr && t->IsValueType() && !t->IsPrimitive() && !t->IsEnum() && !t->IsDecimal();
}

bool ReflectionUtils::IsPrimitiveOrDecimal(Type t) { return t != nullptr && (t->IsPrimitive() || t->IsDecimal()); }

// Extends the usual assignability test to open generic types. With List<> as the base, a class
// derived from List<int> matches, because the walk reaches List<int> and its generic definition is
// List<>.
bool ReflectionUtils::IsAssignableFromAllowingGenerics(Type baseCanBeGenericType, Type givenType)
{
    if (baseCanBeGenericType == nullptr || givenType == nullptr) return false;
    if (!baseCanBeGenericType->IsGeneric()) return baseCanBeGenericType->IsAssignableFrom(*givenType);
    for (Type g = givenType; g != nullptr; g = g->BaseType()) {
        // Interfaces are compared at every level by their generic definition, so a class
        // implementing IList<int> matches IList<>.
        for (Type i : g->AllInterfaces())
            if (i->IsGeneric() && i->GenericDefinition() == baseCanBeGenericType) return true;
        if (g == baseCanBeGenericType || (g->IsGeneric() && g->GenericDefinition() == baseCanBeGenericType)) return true;
    }
    return false;
}

bool ReflectionUtils::TryParseEnum(const std::optional<std::string>& value, Type enumType, Object& parsedValue)
{
    // Clearing the output first means that every failure leaves it empty instead of holding a
    // value from an earlier call.
    parsedValue = Object();
    if (!value || enumType == nullptr || !enumType->IsEnum()) return false;
    const auto* entry = enumType->FindEnumEntry(std::string_view(*value));
    if (entry == nullptr) return false;
    parsedValue = Reflect::EnumValue{enumType, entry->value};
    return true;
}

bool ReflectionUtils::CanBeIdentifier(const std::optional<std::string>& str)
{
    if (!str || str->empty()) return false;
    // One UTF-16 unit at a time, as the class library tests characters.
    std::u16string units = Utf16::FromUtf8(*str);
    // The first unit has the stricter rule, with no digits: "_a1" passes and "1a" fails. Language
    // keywords are not excluded, so "class" passes too.
    if (!(UnicodeCategories::IsLetter(units[0]) || units[0] == u'_')) return false;
    for (std::size_t i = 1; i < units.size(); ++i)
        if (!(UnicodeCategories::IsLetterOrDigit(units[i]) || units[i] == u'_')) return false;
    return true;
}

std::string ReflectionUtils::FullNameInCode(Type type)
{
    std::string name = Required(type)->fullName;
    // Nested types are joined with '+' in full names but with '.' in source code: Game.Outer+Inner
    // becomes Game.Outer.Inner.
    std::replace(name.begin(), name.end(), '+', '.');
    return name;
}

// Description texts.

std::string ReflectionUtils::GetVisibilityString(bool isPublic, bool isPrivate, bool isProtected, bool isInternal)
{
    std::string out;
    if (isPublic) out += "public ";
    if (isPrivate) out += "private ";
    if (isProtected) out += "protected ";
    if (isInternal) out += "internal ";
    return out;
}

std::string ReflectionUtils::GetVisibilityString(MethodInfo m)
{
    Required(m);
    return GetVisibilityString(m->IsPublic(), m->IsPrivate(), m->IsProtected(), m->IsInternal());
}

std::string ReflectionUtils::GetVisibilityString(FieldInfo f)
{
    Required(f);
    return GetVisibilityString(f->IsPublic(), f->IsPrivate(), f->IsProtected(), f->IsInternal());
}

std::string ReflectionUtils::Desc(bool propertyPresence, const std::string& propertyName)
{
    return propertyPresence ? propertyName : std::string();
}

std::string ReflectionUtils::GetFieldDescription(FieldInfo f)
{
    Required(f);
    return "field " + GetVisibilityString(f) + (f->isStatic ? "static " : "") + ShortNameOf(f->declared) + " " + f->name;
}

std::string ReflectionUtils::GetPropertyDescription(PropertyInfo p)
{
    Required(p);
    // Visibility is printed per accessor, since a getter and a setter can differ. A missing
    // accessor leaves an empty text: a get-only Int32 property Count prints as "property
    // System.Int32 Count { public get;  }".
    auto visibility = [](Access a) {
        return GetVisibilityString(a == Access::Public, a == Access::Private, a == Access::Protected, a == Access::Internal);
    };
    std::string getter = p->hasGetter ? visibility(p->getterAccess) + "get;" : "";
    std::string setter = p->hasSetter ? visibility(p->setterAccess) + "set;" : "";
    return "property " + Desc(p->isStatic, "static") +
           Format(" {0} {1} {{ {2} {3} }}", {FullNameOf(p->declared), p->name, getter, setter});
}

std::string ReflectionUtils::GetMethodDescription(MethodInfo m)
{
    Required(m);
    std::string parameters;
    for (std::size_t i = 0; i < m->parameters.size(); ++i) {
        if (i > 0) parameters += ",";
        // Parameter types are printed by short name in lower case, unlike the return type: an
        // Int32 count and a String name give "int32 count,string name".
        parameters += ToLower(ShortNameOf(m->parameters[i].type)) + " " + m->parameters[i].name;
    }
    return "method " + GetVisibilityString(m) + " " + Desc(m->isAbstract, "abstract ") + Desc(m->isVirtual, "virtual ") +
           " " + Desc(m->isStatic, "static ") + " " + ShortNameOf(m->returnType) + " " + m->name + "(" + parameters + ") " +
           Desc(m->genericParameterCount > 0, "has generic params");
}

std::string ReflectionUtils::GetMembersDescription(Type t)
{
    Required(t);
    std::string text = t->fullName + " members:\n";
    // ScopeMembers already yields nothing for the root object; this test leaves out its
    // constructors and nested types as well.
    if (!IsRootObject(t)) {
        for (const auto& c : t->constructors)
            if (!c->isStatic) text += Format("member {0} {1} {2}", {c->name, Reflect::KindName(c->kind), c->HandleClassName()}) + "\n";
        for (Type nested : t->NestedTypes())
            text += Format("member {0} {1} {2}", {nested->name, "NestedType", "TypeDescription"}) + "\n";
    }
    for (FieldInfo f : ScopeMembers<FieldDescription>(t, &TypeDescription::fields, true)) text += GetFieldDescription(f) + "\n";
    for (PropertyInfo p : ScopeMembers<PropertyDescription>(t, &TypeDescription::properties, true))
        text += GetPropertyDescription(p) + "\n";
    for (MethodInfo m : ScopeMembers<MethodDescription>(t, &TypeDescription::methods, true)) text += GetMethodDescription(m) + "\n";
    if (t->IsEnum()) {
        if (t->IsGeneric()) {
            text += "enum is nested in generic type, getting its values not implemented\n";
        } else {
            for (const auto& e : t->enumValues) text += Format("enum value {0}", {e.name}) + "\n";
        }
    }
    return text;
}

std::string ReflectionUtils::GetNameWithBaseTypes(Type t)
{
    // Null and the root object end the recursion with an empty text, and each name adds its
    // separator before that, so the result ends in one: "Derived : Base : ".
    if (t == nullptr || IsRootObject(t)) return "";
    return t->fullName + " : " + GetNameWithBaseTypes(t->BaseType());
}

std::string ReflectionUtils::GetTypeDescription(Type t)
{
    Required(t);
    std::string text;
    text += Desc(t->IsPublic(), "public ");
    text += Desc(t->IsNestedPublic(), "nested public ");
    // Private here means neither public nor nested public, so it is a catch-all and not the
    // declared access.
    text += Desc(!t->IsPublic() && !t->IsNestedPublic(), "private ");
    text += Desc(t->IsClass(), "class ");
    text += Desc(t->IsInterface(), "interface ");
    text += Desc(t->IsEnum(), "enum ");
    text += Desc(IsStruct(t), "struct ");
    return text + GetNameWithBaseTypes(t) + "\n" + GetMembersDescription(t);
}

std::string ReflectionUtils::GetAssemblyDescription(Assembly assembly, const std::optional<std::string>& searchInTypeNames,
                                                    const std::optional<std::string>& searchInTypeDescriptions)
{
    // The total in the heading counts all types of the module, including those the filters then
    // leave out.
    Required(assembly);
    std::string text = Format("Description of assembly {0} ({1} types total):\n",
                              {assembly->Name(), std::to_string(assembly->Types().size())});
    // Both sides of each comparison are lowered, so the search ignores ASCII letter case. An
    // absent or empty filter lets everything through, and with both set a type must pass both.
    std::string names = searchInTypeNames ? ToLower(*searchInTypeNames) : "";
    std::string descriptions = searchInTypeDescriptions ? ToLower(*searchInTypeDescriptions) : "";
    for (Type t : assembly->Types()) {
        // The name filter comes first because it spares building the much longer description of a
        // type that is skipped anyway.
        if (!names.empty() && !Contains(ToLower(t->fullName), names)) continue;
        std::string description = GetTypeDescription(t);
        if (!descriptions.empty() && !Contains(ToLower(description), descriptions)) continue;
        text += description + "\n";
    }
    return text;
}

std::string ReflectionUtils::GetAllAssembliesDescription(const std::optional<std::string>& searchInTypeNames,
                                                         const std::optional<std::string>& searchInTypeDescriptions,
                                                         const Registry& registry)
{
    auto modules = registry.Modules();
    std::string text = Format("All assemblies({0}) description:\n", {std::to_string(modules.size())});
    // Each module contributes its heading even when the filters leave none of its types.
    for (Assembly module : modules) text += GetAssemblyDescription(module, searchInTypeNames, searchInTypeDescriptions) + "\n";
    return text;
}

} // namespace HalvornTools
