/*
 * Checks that the build mode and platform switches follow the BuildModeSettings resource, with
 * Develop as the mode when there is none. Most tests go through the shared settings instance; the
 * platform switch test builds its own object and sets the fields directly.
 */
#include "HalvornTools/Build/BuildMode.h"
#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/Build/TargetPlatform.h"
#include "HalvornTools/CoreFixture.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::BuildMode;
using HalvornTools::BuildModeSettings;
using HalvornTools::BuildModeType;

using BuildModeTest = Tests::CoreFixture;

TEST_F(BuildModeTest, WithoutSettingsResourceTheBuildIsADevelopmentBuild)
{
    EXPECT_EQ(BuildModeSettings::mode(), BuildModeType::Develop);
    EXPECT_TRUE(BuildMode::develop());
    EXPECT_FALSE(BuildMode::test());
    EXPECT_FALSE(BuildMode::release());
}

TEST_F(BuildModeTest, ModeComesFromTheResource)
{
    // In each row exactly one flag is true, so the table also shows that the modes exclude each
    // other.
    const struct {
        BuildModeType mode;
        bool develop, test, release;
    } cases[] = {
        {BuildModeType::Develop, true, false, false},
        {BuildModeType::Test, false, true, false},
        {BuildModeType::Release, false, false, true},
    };
    for (const auto& c : cases) {
        // The mode changes several times within one test, so the flags must follow the current
        // settings and not a value kept from the round before.
        UseBuildMode(c.mode);
        EXPECT_EQ(BuildModeSettings::mode(), c.mode);
        EXPECT_EQ(BuildMode::develop(), c.develop);
        EXPECT_EQ(BuildMode::test(), c.test);
        EXPECT_EQ(BuildMode::release(), c.release);
    }
    EXPECT_EQ(logs.entries().size(), 0u);
}

TEST_F(BuildModeTest, PlatformEnabledAnswersAndroidForEveryOtherPlatformValue)
{
    // The two switches start out different so that the answers can be told apart. 7 is not a
    // declared platform, and it gets the Android answer.
    BuildModeSettings settings;
    settings.IOSEnabled = false;
    settings.AndroidEnabled = true;
    EXPECT_FALSE(settings.PlatformEnabled(HalvornTools::TargetPlatform::IOS));
    EXPECT_TRUE(settings.PlatformEnabled(HalvornTools::TargetPlatform::Android));
    EXPECT_TRUE(settings.PlatformEnabled(static_cast<HalvornTools::TargetPlatform>(7)));
    // Turning Android off changes the answer for 7 as well, which shows that it follows this
    // switch and is not simply true.
    settings.AndroidEnabled = false;
    EXPECT_FALSE(settings.PlatformEnabled(static_cast<HalvornTools::TargetPlatform>(7)));
}

TEST_F(BuildModeTest, TargetPlatformOfThisDesktopBuildIsTheNonAndroidOne)
{
    EXPECT_EQ(HalvornTools::TargetPlatformUtils::current(), HalvornTools::TargetPlatform::IOS);
    EXPECT_EQ(HalvornTools::TargetPlatformUtils::ToRuntimePlatform(HalvornTools::TargetPlatform::Android), "Android");
    EXPECT_EQ(HalvornTools::TargetPlatformUtils::ToRuntimePlatform(HalvornTools::TargetPlatform::IOS), "IPhonePlayer");
}

TEST_F(BuildModeTest, ProjectSettingConfigsReadFromTheResource)
{
    // howToApply is stored as a number, with 1 meaning ReleaseCheck, so renumbering that enum
    // would change the meaning of existing resources.
    WriteResource("BuildModeSettings", R"({"$type": "HalvornTools.BuildModeSettings", "IOSEnabled": false,
        "releaseErrors": "no icon", "configs": [{"howToApply": 1, "settingName": "bundleVersion"}]})");
    const BuildModeSettings& settings = BuildModeSettings::instance();
    EXPECT_FALSE(settings.IOSEnabled);
    EXPECT_EQ(settings.releaseErrors, "no icon");
    // Stops the test before configs[0] is read if the list did not load.
    ASSERT_EQ(settings.configs.size(), 1u);
    EXPECT_EQ(settings.configs[0].howToApply, HalvornTools::ProjectSettingItemConfig::HowToApply::ReleaseCheck);
    EXPECT_EQ(settings.configs[0].settingName, "bundleVersion");
}

} // namespace
