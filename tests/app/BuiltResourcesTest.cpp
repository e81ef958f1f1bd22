/*
 * Checks that the resources directory written by the build yields the expected build mode when
 * loaded through the ordinary settings path, without logging an error or a warning.
 */
#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/CoreFixture.h"
#include "platform/engine/Resources.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

class BuiltResourcesTest : public Tests::CoreFixture {};

TEST_F(BuiltResourcesTest, TheGameCarriesTheBuildModeOfItsPreset)
{
    // What the build wrote beside the game, read as the game reads it.
    Engine::Resources::SetDirectory(ROADIX_BUILT_RESOURCES_DIR);
    // Comes after the directory change, so that settings loaded earlier are dropped and the next
    // read uses the new place.
    ForgetSettings();
    const std::map<HalvornTools::BuildModeType, std::string> names = {
        {HalvornTools::BuildModeType::Develop, "Develop"},
        {HalvornTools::BuildModeType::Test, "Test"},
        {HalvornTools::BuildModeType::Release, "Release"},
    };
    // at() throws for a mode missing from the map, which fails the test.
    EXPECT_EQ(names.at(HalvornTools::BuildModeSettings::mode()), ROADIX_EXPECTED_BUILD_MODE);
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
    EXPECT_EQ(logs.Count(Engine::LogType::Warning), 0);
}

} // namespace
