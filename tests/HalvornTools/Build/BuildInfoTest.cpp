/*
 * Checks how build information is read from JSON resources, overlaid with a cloud manifest and
 * joined into one line of text. Tests write their resources first and read afterwards, because the
 * composed text is kept; loops therefore forget the settings before each case. The text runs
 * version(build version)-data version-mode-RTR or NFR-platform-commit-origin-date, with empty
 * segments keeping their dashes. The release error log, the CMake script that writes the resource
 * and the component that shows the text are covered too.
 */
#include "HalvornTools/Build/BuildInfo.h"
#include "HalvornTools/Build/BuildInfoManager.h"
#include "HalvornTools/Build/BuildInfoView.h"
#include "HalvornTools/CoreFixture.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/Application.h"
#include "platform/engine/ui/Text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using HalvornTools::BuildInfo;
using HalvornTools::BuildInfoManager;
using HalvornTools::BuildModeType;
using testing::MatchesRegex;

class BuildInfoTest : public Tests::CoreFixture {
protected:
    // Takes the members of a JSON object without braces and adds the type tag in front. The comma
    // is added only when there are fields, since a trailing comma would make the JSON invalid.
    void WriteBuildInfo(const std::string& fields)
    {
        WriteResource("BuildInfo", R"({"$type": "HalvornTools.BuildInfo")" + (fields.empty() ? "" : ", " + fields) + "}");
    }
    // The text goes in unchanged, which lets a test store content that is not JSON.
    void WriteManifest(const std::string& text) { WriteResource(BuildInfoManager::kCloudManifestResource, text, ".txt"); }
};

TEST_F(BuildInfoTest, EmptyBuildInformationGivesEmptySegments)
{
    // No resource is written here, so data version 1 and mode Develop are the fallbacks. The three
    // dashes after Linux separate an empty commit, origin and date.
    EXPECT_EQ(BuildInfoManager::buildInfo(), Engine::Application::version() + "()-1-Develop-NFR-Linux---");
}

TEST_F(BuildInfoTest, BuildTextJoinsEveryFieldInOrder)
{
    // The values come from three places: the build fields from this resource, the 4 from
    // DataVersion and the word Test from the build mode. The 40-character hash appears cut to
    // 0123456789.
    WriteBuildInfo(R"("buildVersion": "17", "readyToRelease": true, "commitHash": "0123456789abcdef0123456789abcdef01234567",
        "builtFrom": "Local", "dateString": "05.06.21")");
    WriteResource("DataVersion", R"({"$type": "HalvornTools.ECSGame.DataVersion", "_versionInd": 4})");
    UseBuildMode(BuildModeType::Test);
    EXPECT_EQ(BuildInfo::instance().ToString(),
              Engine::Application::version() + "(17)-4-Test-RTR-Linux-0123456789-Local-05.06.21");
}

TEST_F(BuildInfoTest, CommitIsCutToItsFirstTenCharacters)
{
    // Ten characters is the boundary: a hash of that length or shorter comes back whole, with no
    // padding.
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"abc", "abc"},
        {"0123456789", "0123456789"},
        {"0123456789abcdef0123456789abcdef01234567", "0123456789"},
    };
    BuildInfo info;
    for (const auto& [hash, shortHash] : cases) {
        info.commitHash = hash;
        EXPECT_EQ(info.commitHashShort(), shortHash) << hash;
    }
}

TEST_F(BuildInfoTest, DateStringIsDayMonthAndTwoDigitYear)
{
    // The pattern must match the whole string, but it checks the shape and not the calendar:
    // 39.19.99 would match as well.
    EXPECT_THAT(BuildInfo::CreateDateStringNow(), MatchesRegex("[0-3][0-9]\\.[01][0-9]\\.[0-9][0-9]"));
}

TEST_F(BuildInfoTest, WithoutManifestTheStoredInformationIsUsed)
{
    // Version "0" stays "0" here because there is no manifest build number to replace it, unlike
    // in the cloud test.
    WriteBuildInfo(R"("buildVersion": "0", "builtFrom": "Local")");
    EXPECT_FALSE(BuildInfoManager::cloudManifest());
    EXPECT_FALSE(BuildInfoManager::settings().isCloud);
    EXPECT_EQ(BuildInfo::instance().cloudBuildNumber, "-1");
    EXPECT_EQ(BuildInfo::instance().cloudBuildTargetName, "");
    EXPECT_EQ(BuildInfo::instance().buildVersion, "0");
    EXPECT_EQ(BuildInfoManager::GetStringFromManifest("buildNumber"), "");
}

TEST_F(BuildInfoTest, CloudManifestFillsTheBuildInformation)
{
    // A stored version of "0" counts as unset and takes the manifest's build number, 42. Another
    // stored version, such as "3", wins over the manifest.
    struct Case {
        const char* storedVersion;
        const char* expectedVersion;
    };
    for (const Case c : {Case{"0", "42"}, Case{"3", "3"}}) {
        // Settings loaded for the first case would otherwise carry over into the second.
        ForgetSettings();
        WriteBuildInfo(std::string(R"("buildVersion": ")") + c.storedVersion + "\"");
        // The build number is a JSON number but is read as the string "42", which also forms the
        // origin "Cloud#42". No date is given, so the expected text ends in a dash.
        WriteManifest(R"({"scmCommitId": "fedcba9876543210", "scmBranch": "main", "buildNumber": 42,
            "cloudBuildTargetName": "android-release"})");
        const BuildInfo& info = BuildInfoManager::settings();
        EXPECT_TRUE(info.isCloud);
        EXPECT_EQ(info.commitHash, "fedcba9876543210");
        EXPECT_EQ(info.branch, "main");
        EXPECT_EQ(info.cloudBuildNumber, "42");
        EXPECT_EQ(info.builtFrom, "Cloud#42");
        EXPECT_EQ(info.cloudBuildTargetName, "android-release");
        EXPECT_EQ(info.buildVersion, c.expectedVersion);
        EXPECT_EQ(BuildInfoManager::buildInfo(),
                  Engine::Application::version() + "(" + c.expectedVersion + ")-1-Develop-NFR-Linux-fedcba9876-Cloud#42-");
    }
}

TEST_F(BuildInfoTest, ManifestThatIsNotAJsonObjectLeavesTheCloudValuesEmpty)
{
    // The first text is not JSON at all; the other two are valid JSON but not objects. In each
    // case the manifest resource exists, and that alone makes the build a cloud build, even though
    // there is no dictionary to read from.
    for (const char* text : {"not json at all", "[1, 2]", "\"text\""}) {
        ForgetSettings();
        // The stored hash shows that missing manifest values overwrite: "stored" becomes an empty
        // string instead of being kept.
        WriteBuildInfo(R"("commitHash": "stored")");
        WriteManifest(text);
        EXPECT_TRUE(BuildInfoManager::cloudManifest()) << text;
        EXPECT_FALSE(BuildInfoManager::manifestDict()) << text;
        const BuildInfo& info = BuildInfoManager::settings();
        EXPECT_TRUE(info.isCloud);
        EXPECT_EQ(info.commitHash, "") << text;
        EXPECT_EQ(info.builtFrom, "Cloud#") << text;
        EXPECT_EQ(info.cloudBuildNumber, "") << text;
    }
}

TEST_F(BuildInfoTest, BuildTextIsComposedOnceAndKept)
{
    const std::string first = BuildInfoManager::buildInfo();
    // Changing a field after the text was composed has no effect on it; SetBuildInfo replaces the
    // kept text directly.
    BuildInfo::instance().buildVersion = "99";
    EXPECT_EQ(BuildInfoManager::buildInfo(), first);
    BuildInfoManager::SetBuildInfo("custom");
    EXPECT_EQ(BuildInfoManager::buildInfo(), "custom");
}

TEST_F(BuildInfoTest, ReleaseBuildNotReadyToReleaseLogsTheReleaseErrorsOnce)
{
    struct Case {
        BuildModeType mode;
        bool ready;
        const char* releaseErrors;
        int errors;
    };
    // An error is expected only for a release build that is not ready. An empty releaseErrors
    // still gives one entry, holding just the heading line.
    const Case cases[] = {
        {BuildModeType::Release, true, "", 0},
        {BuildModeType::Release, false, "", 1},
        {BuildModeType::Release, false, "icon missing", 1},
        {BuildModeType::Test, false, "icon missing", 0},
    };
    for (const auto& c : cases) {
        ForgetSettings();
        // The entries add up over the loop, so they are cleared to count each case by itself.
        logs.Clear();
        WriteResource("BuildModeSettings", std::string(R"({"$type": "HalvornTools.BuildModeSettings", "_mode": )") +
                                               std::to_string(static_cast<int>(c.mode)) + R"(, "releaseErrors": ")" +
                                               c.releaseErrors + "\"}");
        WriteBuildInfo(std::string(R"("readyToRelease": )") + (c.ready ? "true" : "false"));
        // Called twice on purpose: the second call returns the kept text, so the count must stay
        // at one.
        BuildInfoManager::buildInfo();
        BuildInfoManager::buildInfo();
        EXPECT_EQ(logs.Count(Engine::LogType::Error), c.errors);
        if (c.errors) {
            EXPECT_EQ(logs.entries().back().message, std::string("Release check errors exist:\n") + c.releaseErrors);
        }
    }
}

// The build step writes the resource; outside a git checkout the commit is "unknown".
TEST_F(BuildInfoTest, BuildStepWritesAResourceTheGameReads)
{
    // The script writes straight into the resource directory, so the instance read below loads the
    // generated file.
    const auto out = resources() / "BuildInfo.json";
    const auto notGit = temp / "not-a-checkout";
    std::filesystem::create_directories(notGit);
    // The -D definitions have to come before -P, because CMake sets them before it runs the
    // script. The quotes keep paths with spaces in one piece.
    const std::string command = "cmake -DOUTPUT=\"" + out.string() + "\" -DSOURCE_DIR=\"" + notGit.string() +
                                "\" -DBUILD_TYPE=Debug -P \"" ROADIX_SOURCE_DIR "/cmake/BuildInfo.cmake\" >/dev/null 2>&1";
    // An assertion and not an expectation, since the checks below mean nothing if the script
    // failed to write the file.
    ASSERT_EQ(std::system(command.c_str()), 0);

    const BuildInfo& info = BuildInfo::instance();
    EXPECT_EQ(info.commitHash, "unknown");
    EXPECT_EQ(info.branch, "");
    EXPECT_EQ(info.buildVersion, "0");
    EXPECT_EQ(info.builtFrom, "Local");
    EXPECT_FALSE(info.readyToRelease);
    EXPECT_THAT(info.dateString, MatchesRegex("[0-3][0-9]\\.[01][0-9]\\.[0-9][0-9]"));
    // An empty log shows that the generated file loads without a warning or error.
    EXPECT_EQ(logs.entries().size(), 0u);
}

} // namespace

namespace {

TEST_F(BuildInfoTest, ViewShowsTheBuildTextEachTimeItIsEnabled)
{
    auto* object = Engine::GameObject::Create("build info");
    auto* label = object->AddComponent<Engine::UI::Text>();
    auto* view = object->AddComponent<HalvornTools::BuildInfoView>();
    EXPECT_EQ(label->text, "");

    // The label is assigned after the component was added, so its text is still empty. Switching
    // the component off and on gives it a fresh enable, which fills the label.
    view->buildInfo = label;
    view->SetEnabled(false);
    view->SetEnabled(true);
    EXPECT_EQ(label->text, BuildInfoManager::buildInfo());

    // Without a label it does nothing.
    auto* bare = Engine::GameObject::Create("bare")->AddComponent<HalvornTools::BuildInfoView>();
    bare->SetEnabled(false);
    bare->SetEnabled(true);
    EXPECT_EQ(logs.entries().size(), 0u);
}

} // namespace
