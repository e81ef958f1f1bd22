#pragma once

#include "HalvornTools/Build/BuildModeSettings.h"

#include <filesystem>
#include <fstream>

namespace Tests {

// Writes the build mode resource into resources and forgets the loaded settings object.
inline void UseBuildModeResource(const std::filesystem::path& resources, HalvornTools::BuildModeType mode)
{
    std::ofstream(resources / "BuildModeSettings.json")
        << R"({"$type": "HalvornTools.BuildModeSettings", "_mode": )" << static_cast<int>(mode) << "}";
    HalvornTools::BuildModeSettings::ResetInstance();
}

} // namespace Tests
