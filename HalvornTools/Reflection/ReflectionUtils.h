#pragma once

// Finding, creating and reaching described types by name, over a Reflect::Registry (the
// process-wide one unless a call is given another). Nothing is cached: every scan walks the
// registry anew, so callers run them at start-up, not per frame.

#include "platform/reflect/Registry.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace HalvornTools {

class ReflectionUtils {
public:
    using Type = const Reflect::TypeDescription*;
    using MemberInfo = const Reflect::MemberDescription*;
    using FieldInfo = const Reflect::FieldDescription*;
    using PropertyInfo = const Reflect::PropertyDescription*;
    using MethodInfo = const Reflect::MethodDescription*;
    using Assembly = const Reflect::Module*;
    using Object = Reflect::Value;
    using Registry = Reflect::Registry;

    // Type discovery, in definition order.
    static std::vector<Type> GetAllDerivedTypes(Type baseClass, const Registry& registry = Registry::Global());
    template <class T> static std::vector<Type> GetAllDerivedTypes(const Registry& registry = Registry::Global())
    {
        return GetAllDerivedTypes(&registry.Get<T>(), registry);
    }
    static std::vector<Type> GetAllDerivedTypes(Type baseClass, Assembly checkedAssembly);
    static void ForEachDerivedType(Type t, const std::function<void(Type)>& action,
                                   const Registry& registry = Registry::Global());
    template <class T>
    static void ForEachDerivedType(const std::function<void(Type)>& action, const Registry& registry = Registry::Global())
    {
        ForEachDerivedType(&registry.Get<T>(), action, registry);
    }
    static std::vector<Type> GetAllOwnModuleTypes(const Registry& registry = Registry::Global());
    static void ForEachOwnModule(const std::function<void(Assembly)>& action, const Registry& registry = Registry::Global());
    static void IterateTypes(const std::function<void(Type)>& action, bool allAsemblies = false,
                             const Registry& registry = Registry::Global());
    static void IterateTypes(const std::function<void(Type)>& action, Assembly assembly);
    static void IterateNestedTypesRecursively(Type type, const std::function<void(Type)>& action);
    static Type GetTypeByName(std::string_view typeName, bool allAsemblies = false, bool fullName = false,
                              const Registry& registry = Registry::Global());
    static Type GetTypeByName(std::string_view typeName, Assembly assembly, bool fullName = false);
    static std::string GetName(Type type, bool fullName);
    static bool DoesClassExist(std::string_view classNameWithNamespace, const Registry& registry = Registry::Global());
    static bool DoesClassExistInOwnModule(const std::optional<std::string>& classNameWithNamespace,
                                          const Registry& registry = Registry::Global());
    static Assembly GetAssemblyByName(std::string_view name, const Registry& registry = Registry::Global());
    static bool DoesAssemblyExist(std::string_view name, const Registry& registry = Registry::Global());
    static Assembly GetExecutingAssembly(const Registry& registry = Registry::Global());
    static Assembly GetEditorAssembly(const Registry& registry = Registry::Global());
    static Assembly GetFirstPassAssembly(const Registry& registry = Registry::Global());
    static Assembly GetEditorFirstPassAssembly(const Registry& registry = Registry::Global());

    // Instances.
    static bool CanCreateInstance(Type type);
    static Object CreateInstance(Type type, std::span<const Object> args = {});
    template <class T> static T CreateInstance(Type type, std::span<const Object> args = {})
    {
        return CreateInstance(type, args).template As<T>();
    }

    // Members by name in instance scope. `obj` is a record box or an object reference.
    static FieldInfo GetFieldInfo(const Object& obj, std::string_view name);
    template <class T> static T GetField(const Object& obj, std::string_view name)
    {
        return Required(GetFieldInfo(obj, name))->GetValue(obj).template As<T>();
    }
    template <class T> static void SetField(Object& obj, std::string_view name, const T& value)
    {
        Required(GetFieldInfo(obj, name))->SetValue(obj, BoxLike(obj, value));
    }
    static PropertyInfo GetPropertyInfo(const Object& obj, std::string_view name);
    static Object GetProperty(const Object& obj, std::string_view name);
    template <class T> static T GetProperty(const Object& obj, std::string_view name)
    {
        return GetProperty(obj, name).template As<T>();
    }
    template <class T> static void SetProperty(Object& obj, std::string_view name, const T& value)
    {
        Required(GetPropertyInfo(obj, name))->SetValue(obj, BoxLike(obj, value));
    }
    // The indexer "Item" of type whose value type is itemType and whose index is an Int32.
    static PropertyInfo GetIndexerInfo(Type type, Type itemType);

    // Static members, up the base chain.
    static FieldInfo GetStaticFieldInfo(Type type, std::string_view name);
    static PropertyInfo GetStaticPropertyInfo(Type type, std::string_view name);
    static Object GetStaticField(Type type, std::string_view name, bool failIfNoField = true);
    template <class T> static T GetStaticField(Type type, std::string_view name)
    {
        return GetStaticField(type, name, true).template As<T>();
    }
    template <class T> static void SetStaticField(Type type, std::string_view name, const T& value)
    {
        Object none;
        Required(GetStaticFieldInfo(type, name))->SetValue(none, BoxIn(type, value));
    }

    // Members by handle.
    static Object GetValue(MemberInfo m, const Object& obj);
    static void SetValue(MemberInfo m, Object& obj, const Object& value);
    static Type GetFieldPropertyType(MemberInfo m);

    // Method calls.
    static Object CallStaticMethod(Type t, std::string_view name, std::span<const Object> methodParams = {});
    static Object CallStaticGenericMethod(Type t, std::string_view name, Type genericParam, std::span<const Type> types,
                                          std::span<const Object> methodParams);
    static Object CallMethod(const Object& obj, std::string_view name, std::span<const Object> methodParams = {});
    static void CallMethodExplicitParamTypes(const Object& obj, std::string_view name,
                                             std::span<const std::pair<Type, Object>> methodParams);

    // Attributes; inherited declarations included where the attribute class allows it.
    template <class TAttribute> static bool HasAttribute(MemberInfo m)
    {
        return m != nullptr && m->template HasAttribute<TAttribute>();
    }
    template <class TAttribute> static bool HasAttribute(Type t) { return !GetAllAttributeInstances<TAttribute>(t).empty(); }
    template <class TAttribute> static bool TryGetAttribute(Type type, const TAttribute*& attribute)
    {
        auto all = GetAllAttributeInstances<TAttribute>(type);
        attribute = all.empty() ? nullptr : all.front();
        return attribute != nullptr;
    }
    template <class TAttribute> static std::vector<const TAttribute*> GetAllAttributeInstances(Type type)
    {
        std::vector<const TAttribute*> out;
        for (const Reflect::Attribute* a : ClassAttributes(type))
            if (auto typed = dynamic_cast<const TAttribute*>(a)) out.push_back(typed);
        return out;
    }
    template <class TAttribute> static std::vector<MemberInfo> GetMembersWithAttribute(Type type)
    {
        std::vector<MemberInfo> out;
        for (MemberInfo m : PublicFieldsThenProperties(type))
            if (m->template HasAttribute<TAttribute>()) out.push_back(m);
        return out;
    }

    // Type tests and names.
    static bool IsStruct(Type t);
    static bool IsPrimitiveOrDecimal(Type t);
    static bool IsAssignableFromAllowingGenerics(Type baseCanBeGenericType, Type givenType);
    static bool TryParseEnum(const std::optional<std::string>& value, Type enumType, Object& parsedValue);
    static bool CanBeIdentifier(const std::optional<std::string>& str);
    static std::string FullNameInCode(Type type);

    // Description texts, for diagnostics.
    static std::string GetTypeDescription(Type t);
    static std::string GetMembersDescription(Type t);
    static std::string GetFieldDescription(FieldInfo f);
    static std::string GetPropertyDescription(PropertyInfo p);
    static std::string GetMethodDescription(MethodInfo m);
    static std::string GetNameWithBaseTypes(Type t);
    static std::string GetAssemblyDescription(Assembly assembly, const std::optional<std::string>& searchInTypeNames = {},
                                              const std::optional<std::string>& searchInTypeDescriptions = {});
    static std::string GetAllAssembliesDescription(const std::optional<std::string>& searchInTypeNames = {},
                                                   const std::optional<std::string>& searchInTypeDescriptions = {},
                                                   const Registry& registry = Registry::Global());
    static std::string GetVisibilityString(bool isPublic, bool isPrivate, bool isProtected, bool isInternal);
    static std::string GetVisibilityString(MethodInfo m);
    static std::string GetVisibilityString(FieldInfo f);
    static std::string Desc(bool propertyPresence, const std::string& propertyName);

private:
    template <class M> static M Required(M member)
    {
        if (member == nullptr) ThrowMissing();
        return member;
    }
    [[noreturn]] static void ThrowMissing();
    static const Registry& RegistryOf(const Object& obj);
    static Type TypeOf(const Object& obj);

    template <class T> static Object BoxLike(const Object& context, const T& value)
    {
        if constexpr (std::is_same_v<T, Object>) return value;
        else if constexpr (!std::is_same_v<T, std::string> && std::is_convertible_v<const T&, std::string_view>)
            return Object(std::string(std::string_view(value))); // a literal or view is a text, not a char pointer
        else if constexpr (Reflect::detail::Primitive<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Reflect::Decimal>)
            return Object(value);
        else return RegistryOf(context).Box(value);
    }
    template <class T> static Object BoxIn(Type type, const T& value)
    {
        if constexpr (std::is_same_v<T, Object>) return value;
        else if constexpr (!std::is_same_v<T, std::string> && std::is_convertible_v<const T&, std::string_view>)
            return Object(std::string(std::string_view(value))); // a literal or view is a text, not a char pointer
        else if constexpr (Reflect::detail::Primitive<T> || std::is_same_v<T, std::string> || std::is_same_v<T, Reflect::Decimal>)
            return Object(value);
        else return Required(type)->registry->Box(value);
    }

    static std::vector<const Reflect::Attribute*> ClassAttributes(Type type);
    static std::vector<MemberInfo> PublicFieldsThenProperties(Type type);
};

} // namespace HalvornTools
