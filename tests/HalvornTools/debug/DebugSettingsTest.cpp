#include "HalvornTools/debug/DebugSettings.h"
#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/Time/GameTime.h"
#include "HalvornTools/Time/TestClock.h"
#include "platform/engine/Time.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::GameTime;
using HalvornTools::DebugTools::DebugSettings;
using Engine::Time;

class DebugSettingsTest : public Tests::CoreFixture {
protected:
    DebugSettingsTest() { DebugSettings::ResetInstance(); }
    ~DebugSettingsTest() override { DebugSettings::ResetInstance(); }
    Tests::TestClock root;
};

TEST_F(DebugSettingsTest, KeptWithTheMachinesLocalSettings)
{
    const DebugSettings settings;
    EXPECT_EQ(settings.AssetPath(), "Assets/HalvornToolsGenerated/LocalSettings/Resources/DebugSettings.asset");
    EXPECT_EQ(settings.ResoucesPath(), "DebugSettings");
}

TEST_F(DebugSettingsTest, DebugTimeSpeedTakesEffectAtOnceAndOnlyOnAChange)
{
    EXPECT_EQ(DebugSettings::instance().timeSpeed(), 1);
    DebugSettings::instance().SetTimeSpeed(2);
    EXPECT_EQ(Time::timeScale(), 2);

    // The same value again leaves the scale alone, whatever it is now.
    Time::SetTimeScale(0.3f);
    DebugSettings::instance().SetTimeSpeed(2);
    EXPECT_EQ(Time::timeScale(), 0.3f);
}

TEST_F(DebugSettingsTest, DebugTimeSpeedComesFromItsResource)
{
    WriteResource("DebugSettings", R"({"$type": "HalvornTools.DebugTools.DebugSettings", "_timeSpeed": 0.25})");
    DebugSettings::ResetInstance();
    EXPECT_EQ(DebugSettings::instance().timeSpeed(), 0.25f);
    GameTime::Unpause();
    EXPECT_EQ(Time::timeScale(), 0.25f);
}

TEST_F(DebugSettingsTest, NewSpeedWhilePausedWaitsForTheUnpause)
{
    root.SetTimeSpeed(3);
    GameTime::Pause();
    DebugSettings::instance().SetTimeSpeed(2);
    EXPECT_EQ(Time::timeScale(), 0);
    GameTime::Unpause();
    EXPECT_EQ(Time::timeScale(), 6);
}

} // namespace
