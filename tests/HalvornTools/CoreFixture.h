/*
 * Gives each test an empty resource folder inside temp and clears the cached settings objects, so
 * that the next use of a setting starts from what the test wrote. A test writes a resource first
 * and resets the matching instance afterwards, as UseBuildMode does; an instance already in use
 * would otherwise keep its old values.
 */
#pragma once

#include "HalvornTools/Build/BuildInfo.h"
#include "HalvornTools/Build/BuildInfoManager.h"
#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/CoreTypes.h"
#include "HalvornTools/ECSGame/Shared/DataVersion.h"
#include "HalvornTools/SettingsObjects/DefinesSettings.h"
#include "HalvornTools/SettingsObjects/HLVSettings.h"
#include "support/EngineFixture.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace Tests {

// An engine on the manual clock whose built-in resources are an empty temporary folder, with
// the toolkit's shared settings objects forgotten before and after each test.
class CoreFixture : public EngineFixture {
protected:
    CoreFixture()
    {
        // The core types are described before any settings are loaded, since resource files name
        // their class in $type.
        HalvornTools::RegisterCoreTypes(Reflect::Registry::Global());
        std::filesystem::create_directories(resources());
        Engine::Resources::SetDirectory(resources());
        ForgetSettings();
    }
    ~CoreFixture() override { ForgetSettings(); }

    std::filesystem::path resources() const { return temp / "resources"; }

    // resources/<name>.<extension>
    void WriteResource(const std::string& name, const std::string& text, const std::string& extension = ".json")
    {
        // The temporary stream is closed at the end of this statement, so the text is on disk when
        // the method returns. An earlier resource of the same name is replaced.
        std::ofstream(resources() / (name + extension)) << text;
    }

    static void ForgetSettings()
    {
        HalvornTools::HLVSettings::ResetInstance();
        HalvornTools::DefinesSettings::ResetInstance();
        HalvornTools::BuildModeSettings::ResetInstance();
        HalvornTools::BuildInfo::ResetInstance();
        HalvornTools::ECSGame::DataVersion::ResetInstance();
        HalvornTools::BuildInfoManager::Reset();
    }

    void UseBuildMode(HalvornTools::BuildModeType mode)
    {
        WriteResource("BuildModeSettings", R"({"$type": "HalvornTools.BuildModeSettings", "_mode": )" +
                                               std::to_string(static_cast<int>(mode)) + "}");
        HalvornTools::BuildModeSettings::ResetInstance();
    }
};

} // namespace Tests
