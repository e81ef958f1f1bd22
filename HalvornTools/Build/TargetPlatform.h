#pragma once

#include <string>

namespace Reflect {
class Registry;
}

namespace HalvornTools {

// The phone platforms modules pick per-platform settings for.
enum class TargetPlatform : int { IOS = 0, Android = 1 };

class TargetPlatformUtils {
public:
    // Android when running on Android, IOS everywhere else (this desktop build included).
    static TargetPlatform current();
    // The engine's name of the platform: "Android" for Android, "IPhonePlayer" for anything else.
    static std::string ToRuntimePlatform(TargetPlatform type);
};

// Describes the enumeration unless it is described already.
void RegisterTargetPlatform(Reflect::Registry& registry);

} // namespace HalvornTools
