#pragma once

#include <string>
#include <typeinfo>

namespace Engine {

// "HalvornTools::UI::Windows" for the dynamic type.
std::string TypeName(const std::type_info& type);
// The name without namespaces or template arguments: "Windows".
std::string ShortTypeName(const std::type_info& type);

template <typename T>
std::string TypeNameOf(const T& value)
{
    return TypeName(typeid(value));
}

} // namespace Engine
