#pragma once

#include "HalvornTools/Build/BuildModeSettings.h"

namespace HalvornTools {

// The build mode as code asks for it.
class BuildMode {
public:
    static bool develop() { return BuildModeSettings::develop(); }
    static bool test() { return BuildModeSettings::test(); }
    static bool release() { return BuildModeSettings::release(); }
};

} // namespace HalvornTools
