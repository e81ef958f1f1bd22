/*
 * Checks loading of text and JSON resources by name from a directory filled with small files for
 * each test. The directory is shared static state, set in SetUp and cleared in TearDown. Captured
 * logs tell a quiet miss from a reported parse error.
 */
#include "platform/engine/Resources.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

using namespace Engine;

namespace {

class ResourcesTest : public ::testing::Test {
protected:
    Tests::TempDir temp;
    Tests::LogCapture logs;

    void SetUp() override
    {
        std::filesystem::create_directories(temp / "Windows");
        std::ofstream(temp / "HapticSettings.json") << R"({"log": true, "defaultType": "Heavy"})";
        std::ofstream(temp / "BuildInfo.txt") << "buildNumber: 12";
        std::ofstream(temp / "Broken.json") << "{ not json";
        std::ofstream(temp / "Windows" / "Main.json") << "[1]";
        Resources::SetDirectory(temp.path());
    }
    // Without the reset, later tests would still look in this test's temporary directory.
    void TearDown() override { Resources::SetDirectory({}); }
};

TEST_F(ResourcesTest, ResourcesAreFoundByNameWithoutExtension)
{
    auto json = Resources::LoadJson("HapticSettings");
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ((*json)["defaultType"], "Heavy");
    EXPECT_EQ(Resources::LoadText("BuildInfo"), "buildNumber: 12");
    // LoadText also finds .json files and returns their raw text.
    EXPECT_EQ(Resources::LoadText("HapticSettings")->front(), '{');
    EXPECT_EQ(Resources::LoadJson("Windows/Main")->size(), 1u);
    EXPECT_TRUE(Resources::Exists("BuildInfo"));
    EXPECT_TRUE(logs.entries().empty());
}

TEST_F(ResourcesTest, MissingOrBrokenResourcesAnswerNone)
{
    EXPECT_FALSE(Resources::LoadJson("DefinesSettings").has_value());
    EXPECT_FALSE(Resources::LoadText("DefinesSettings").has_value());
    // BuildInfo exists, but as .txt, so a JSON lookup misses it.
    EXPECT_FALSE(Resources::LoadJson("BuildInfo").has_value());
    // Names that climb out of the directory answer none, as does the empty name.
    EXPECT_FALSE(Resources::LoadJson("../etc/passwd").has_value());
    EXPECT_FALSE(Resources::LoadJson("").has_value());
    // Checked before Broken is loaded, because malformed JSON does log an error.
    EXPECT_TRUE(logs.entries().empty());

    EXPECT_FALSE(Resources::LoadJson("Broken").has_value());
    EXPECT_EQ(logs.CountContaining(LogType::Error, "Broken.json"), 1);
}

} // namespace
