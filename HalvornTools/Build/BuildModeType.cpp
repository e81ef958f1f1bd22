/*
 * Describes the build modes to the reflection registry and takes their text from that description.
 */
#include "HalvornTools/Build/BuildModeType.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools {

std::string ToString(BuildModeType mode)
{
    Reflect::Registry& registry = Reflect::Registry::Global();
    // Makes the lookup below work even when nothing has described the enumeration yet.
    RegisterBuildModeType(registry);
    return registry.EnumText(mode);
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
