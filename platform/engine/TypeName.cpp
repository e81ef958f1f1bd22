/*
 * Turns the runtime's type names into readable ones, in full or cut down to the last name.
 */
#include "platform/engine/TypeName.h"

#include "platform/engine/StackTrace.h"

namespace Engine {

std::string TypeName(const std::type_info& type) { return Demangle(type.name()); }

std::string ShortTypeName(const std::type_info& type)
{
    std::string name = TypeName(type);
    // Arguments go first, as they may contain "::" themselves: "A::B<C::D>" becomes "A::B", then
    // "B".
    if (auto open = name.find('<'); open != std::string::npos) name.erase(open);
    if (auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

} // namespace Engine
