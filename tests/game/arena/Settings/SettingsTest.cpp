/*
 * Checks the settings components: how the holder links them, how they export as text, and how
 * prices and bonus rows are looked up. The components register themselves in static state shared
 * by the whole process, so the fixture clears it around each test. Tests that need the linked set
 * call CreateSceneObject, while the others add a single component to a bare object.
 */
#include "game/arena/Settings/Settings.h"

#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/debug/ConfigExportImport.h"

#include <gtest/gtest.h>

namespace {

using namespace Roadix;
using HalvornTools::DebugTools::BalanceSettingsBase;

class SettingsTest : public Tests::CoreFixture {
protected:
    // Cleared before as well as after, so the registered count below does not depend on what ran
    // earlier in the process.
    SettingsTest() { BalanceSettingsBase::ResetForTests(); }
    ~SettingsTest() override { BalanceSettingsBase::ResetForTests(); }
};

TEST_F(SettingsTest, HolderWiresEveryPartAndTheStaticInstancesAreTheSameComponents)
{
    Settings* settings = Settings::CreateSceneObject();
    EXPECT_EQ(Settings::instance().Get(), settings);
    EXPECT_EQ(settings->nodeSize, 5);
    // Half of the integer 5 must be 2.5; integer division would give 2.
    EXPECT_EQ(settings->HalfNodeSize(), 2.5f);
    EXPECT_EQ(settings->generalSettings.Get(), GeneralSettings::instance().Get());
    EXPECT_EQ(settings->mapSettings.Get(), MapSettings::instance().Get());
    EXPECT_EQ(settings->bonusSettings.Get(), BonusSettings::instance().Get());
    EXPECT_EQ(settings->playerSettings.Get(), PlayerSettings::instance().Get());
    EXPECT_EQ(settings->aiSettings.Get(), AISettings::instance().Get());
    EXPECT_EQ(settings->carSettings.Get(), CarSettings::instance().Get());
    EXPECT_TRUE(settings->debugSettings && settings->optimizationSettings);
    EXPECT_EQ(BalanceSettingsBase::registeredCount(), 6);
    // mapWidth is a half extent of 100, so the full width is 200.
    EXPECT_EQ(settings->mapSettings->mapWidthFull(), 200);
    EXPECT_EQ(settings->generalSettings->gameMode(), GameMode::Infinity);
}

TEST_F(SettingsTest, BalanceTextCarriesTheDefaultsInDeclarationOrder)
{
    Settings::CreateSceneObject();
    const std::string text = HalvornTools::DebugTools::ConfigExportImport::Export();
    // The search is for literal text, so key order and number format both count: whole floats keep
    // their .0 and integers have none. This piece ends in a comma because more car fields follow.
    EXPECT_NE(text.find("CarSettings:\n{\"carStartLength\":3,\"SectionLength\":2.0,\"incEveryLength\":100,"
                        "\"lengthIncrement\":0.2,\"scaleEveryLength\":100,\"scaleIncrement\":0.05,\"maxScale\":20.0,"
                        "\"MoveSpeed\":15.0,\"accelerateMultiplier\":2.0,\"accelerationLoss\":0.05,"),
              std::string::npos)
        << text;
    // The closing brace is part of the match, so a field added at the end of PlayerSettings breaks
    // this check.
    EXPECT_NE(text.find("PlayerSettings:\n{\"arrowDistance\":9.0,\"headToHeadChance\":75,\"levelExpBase\":1.0,"
                        "\"nextLevelCoef\":2.0}"),
              std::string::npos);
    EXPECT_NE(text.find("MapSettings:\n{\"mapWidth\":100.0,\"mapLength\":100.0,\"sandCount\":20,\"cactusCount\":20,"
                        "\"barrelCount\":20,\"carSafeDistance\":50.0,\"generateObstacles\":true,\"activeTexture\":-1}"),
              std::string::npos);
    EXPECT_NE(text.find("\"foodCount\":600,\"coinsCount\":50,\"visionCount\":15,\"magnetCount\":4"), std::string::npos);
    EXPECT_NE(text.find("\"enemyBotCount\":20,\"enemyBotSpawnTime\":2,\"enemyBotFoodMultiplier\":3.0"), std::string::npos);
}

TEST_F(SettingsTest, TuningPriceClampsTheLevelIntoTheTable)
{
    GeneralSettings* general = Engine::GameObject::Create("G")->AddComponent<GeneralSettings>();
    EXPECT_EQ(general->GetPrice(0), -1); // no table
    general->tuningPrices = {10, 20, 30, 40};
    // Four prices allow levels 0 to 3: 9 is pulled down to 3 and costs 40, -1 is raised to 0 and
    // costs 10.
    const std::pair<int, int> cases[] = {{0, 10}, {2, 30}, {3, 40}, {9, 40}, {-1, 10}};
    for (auto [level, price] : cases) EXPECT_EQ(general->GetPrice(level), price) << level;
}

TEST_F(SettingsTest, BonusRowsFindTheirTypeAndCountFromTheLiveSettings)
{
    BonusSettings* bonus = Engine::GameObject::Create("B")->AddComponent<BonusSettings>();
    // An empty table gives null, whereas a filled table without the wanted type throws, as the
    // Food lookup below shows.
    EXPECT_EQ(bonus->GetBonusInfo(BonusType::Coin), nullptr); // no table at all
    BonusInfo coin;
    coin.bonusType = BonusType::Coin;
    coin.amount = 7;
    coin.materials.emplace_back().value = 1.5f;
    BonusInfo odd;
    odd.bonusType = static_cast<BonusType>(42);
    odd.amount = 9;
    // The rows are copied in, so from here on changes show in bonus->bonusInfo and not in coin or
    // odd.
    bonus->bonusInfo = {coin, odd};
    EXPECT_EQ(bonus->GetBonusInfo(BonusType::Coin)->amount, 7);
    EXPECT_THROW(bonus->GetBonusInfo(BonusType::Food), std::out_of_range);
    EXPECT_EQ(bonus->bonusInfo[0].GetAmount(), 50); // the coin count, not the row's amount
    EXPECT_EQ(bonus->bonusInfo[1].GetAmount(), 9);  // a type without a count of its own
    bonus->UpdateBonusInfoNames();
    // The label shows the row's own amount, 7, although GetAmount answers 50 for the same row.
    EXPECT_EQ(bonus->bonusInfo[0].name, "BonusType: Coin | Amount: 7");
    // No material was set on this entry, so a dash takes the place of its name.
    EXPECT_EQ(bonus->bonusInfo[0].materials[0].name, "Material: - | Value: 1.5");
}

} // namespace
