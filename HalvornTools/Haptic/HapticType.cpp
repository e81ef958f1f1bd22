#include "HalvornTools/Haptic/HapticType.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools {

std::string ToString(HapticType type)
{
    switch (type) {
    case HapticType::Light: return "Light";
    case HapticType::Medium: return "Medium";
    case HapticType::Heavy: return "Heavy";
    }
    return std::to_string(static_cast<int>(type));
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
    const auto value = static_cast<unsigned>(static_cast<int>(type));
    return value <= 1 ? static_cast<ImpactStyle>(value) : ImpactStyle::Heavy;
}

} // namespace HalvornTools
