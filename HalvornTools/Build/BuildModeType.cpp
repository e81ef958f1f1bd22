#include "HalvornTools/Build/BuildModeType.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools {

std::string ToString(BuildModeType mode)
{
    switch (mode) {
    case BuildModeType::Develop: return "Develop";
    case BuildModeType::Test: return "Test";
    case BuildModeType::Release: return "Release";
    }
    return std::to_string(static_cast<int>(mode));
}

void RegisterBuildModeType(Reflect::Registry& registry)
{
    if (registry.Find<BuildModeType>()) return;
    registry.Enum<BuildModeType>("HalvornTools.BuildModeType")
        .Value("Develop", BuildModeType::Develop)
        .Value("Test", BuildModeType::Test)
        .Value("Release", BuildModeType::Release);
}

} // namespace HalvornTools
