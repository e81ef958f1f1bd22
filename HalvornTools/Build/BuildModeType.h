#pragma once

#include <string>

namespace Reflect {
class Registry;
}

namespace HalvornTools {

enum class BuildModeType : int { Develop = 0, Test = 1, Release = 2 };

// "Develop", "Test", "Release"; the decimal value for anything else.
std::string ToString(BuildModeType mode);

// Describes the enumeration unless it is described already.
void RegisterBuildModeType(Reflect::Registry& registry);

} // namespace HalvornTools
