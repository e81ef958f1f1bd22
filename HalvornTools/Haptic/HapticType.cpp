/*
 * Names the vibration strengths through a type registry and maps them to impact styles; ToString
 * registers the enumeration itself first, so it needs no earlier set-up call.
 */
#include "HalvornTools/Haptic/HapticType.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools {

std::string ToString(HapticType type)
{
    Reflect::Registry& registry = Reflect::Registry::Global();
    RegisterHapticType(registry);
    return registry.EnumText(type);
}

void RegisterHapticType(Reflect::Registry& registry)
{
    if (registry.Find<HapticType>()) return;
    registry.Enum<HapticType>("HalvornTools.HapticType")
        .Value("Light", HapticType::Light)
        .Value("Medium", HapticType::Medium)
        .Value("Heavy", HapticType::Heavy);
}

ImpactStyle HapticTypeUtils::ToIOSType(HapticType type)
{
    // The unsigned form of -1 is 4294967295, which fails value <= 1.
    const auto value = static_cast<unsigned>(static_cast<int>(type));
    return value <= 1 ? static_cast<ImpactStyle>(value) : ImpactStyle::Heavy;
}

} // namespace HalvornTools
