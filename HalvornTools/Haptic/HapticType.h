#pragma once

#include <string>

namespace Reflect {
class Registry;
}

namespace HalvornTools {

enum class HapticType : int { Light = 0, Medium = 1, Heavy = 2 };

// The strengths of a phone's impact feedback.
enum class ImpactStyle : int { Light = 0, Medium = 1, Heavy = 2 };

// "Light", "Medium", "Heavy"; the decimal value for anything else.
std::string ToString(HapticType type);

// Describes the enumeration unless it is described already.
void RegisterHapticType(Reflect::Registry& registry);

namespace HapticTypeUtils {

// The type's own value for 0 and 1, else heavy (compared unsigned, so negatives are heavy).
ImpactStyle ToIOSType(HapticType type);

} // namespace HapticTypeUtils

} // namespace HalvornTools
