/*
 * Maps between the phone platforms and the engine's platform names.
 */
#include "HalvornTools/Build/TargetPlatform.h"

#include "platform/engine/sdl/Application.h"
#include "platform/reflect/Registry.h"

namespace HalvornTools {

TargetPlatform TargetPlatformUtils::current()
{
    // Not reversible off the phones: on a desktop this gives IOS, which ToRuntimePlatform turns
    // into "IPhonePlayer", not the name of the running platform.
    return Engine::Application::platform() == "Android" ? TargetPlatform::Android : TargetPlatform::IOS;
}

std::string TargetPlatformUtils::ToRuntimePlatform(TargetPlatform type)
{
    return type == TargetPlatform::Android ? "Android" : "IPhonePlayer";
}

void RegisterTargetPlatform(Reflect::Registry& registry)
{
    if (registry.Find<TargetPlatform>()) return;
    registry.Enum<TargetPlatform>("HalvornTools.TargetPlatform")
        .Value("IOS", TargetPlatform::IOS)
        .Value("Android", TargetPlatform::Android);
}

} // namespace HalvornTools
