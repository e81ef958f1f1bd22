/*
 * Checks the meta game's root: the order of its controllers, the world it builds on a first
 * launch, and what survives a save and a reload. A reload is played as Save(), EndRoot() and
 * MakeRoot(), in that order, and the new root then reads the stored world. State is read both
 * through the root's controllers and through the skin manager of the scene, so that data and
 * display are seen to agree.
 */
#include "HalvornTools/ECSGame/Controller.h"
#include "HalvornTools/ECSGame/ECSUtils.h"
#include "game/meta/CarGameController.h"
#include "game/meta/CarLevel.h"
#include "game/meta/CarMoney.h"
#include "game/meta/CarStatsController.h"
#include "game/meta/ChestController.h"
#include "game/meta/QuestChestController.h"
#include "game/meta/Skins/SkinsController.h"
#include "MetaFixture.h"
#include "platform/engine/PlayerPrefs.h"

#include <gtest/gtest.h>

namespace {

using namespace Roadix;
using HalvornTools::ECSGame::ECSUtils;

class CarRootTest : public Tests::MetaFixture {};

TEST_F(CarRootTest, ControllersRunInTheGamesOrderAndFillTheRootsFields)
{
    CarRoot& root = MakeScene();
    std::vector<std::string> names;
    for (auto* c : root.controllers()) names.push_back(c->type().name);
    // The whole list is compared in order, so adding, removing or moving a controller must be
    // matched here.
    EXPECT_EQ(names, (std::vector<std::string>{"CarGameController", "CarStatsController", "ChestController",
                                               "QuestChestController", "SkinsController", "CarsRateApp",
                                               "DurableProcessSystem", "IdsController", "PlayerController", "CarMoney",
                                               "CarGameTimeController", "CarLevel"}));
    EXPECT_EQ(CarRoot::instance().Get(), &root);
    // Each field must point to the very controller that Get finds by type, not to a second one.
    EXPECT_EQ(root.playerLevel, &root.Get<CarLevel>());
    EXPECT_EQ(root.playerMoney, &root.Get<CarMoney>());
    EXPECT_EQ(root.skin, &root.Get<SkinsController>());
    EXPECT_EQ(root.game, &root.Get<CarGameController>());
    EXPECT_EQ(root.stats, &root.Get<CarStatsController>());
    EXPECT_EQ(root.chest, &root.Get<ChestController>());
    EXPECT_EQ(root.questChest, &root.Get<QuestChestController>());
}

TEST_F(CarRootTest, ANewWorldHoldsZeroStatsLevelOneAndSkinZeroInOneRandomColour)
{
    CarRoot& root = MakeScene();
    EXPECT_TRUE(meta->firstLaunch());
    const CarStats stats = meta->stats();
    EXPECT_EQ(stats.TotalKills, 0);
    EXPECT_EQ(stats.GamesPlayed, 0);
    EXPECT_EQ(stats.TotalTime, 0);
    EXPECT_EQ(meta->Level(), 1);
    EXPECT_EQ(meta->CoinsCount(), 0);

    const Ecs::Entity e = root.skin->e();
    const auto active = ECSUtils::Get<ActiveSkinData>(e);
    EXPECT_EQ(active.ind, 0);
    // The starting colour is random, so the test checks its range, 0 to 23, and derives the later
    // expectations from the value it reads.
    ASSERT_GE(active.selectedcColor, 0);
    ASSERT_LT(active.selectedcColor, 24);
    const auto available = root.skin->GetAvailableSkins();
    ASSERT_EQ(available.size(), 1u);
    EXPECT_EQ(available[0].ind, 0);
    // Unlocked colours are a bit mask, one bit for each colour: with colour 5 chosen, the value is
    // 1 << 5 = 32.
    EXPECT_EQ(available[0].unlockedColors, 1 << active.selectedcColor);
    const auto tunings = ECSUtils::ToList(ECSUtils::GetBuffer<SkinTuning>(e));
    ASSERT_EQ(tunings.size(), 1u);
    // Apart from the colour, the only tuning must equal a default one.
    SkinTuning zero;
    zero.colorIndex = active.selectedcColor;
    EXPECT_EQ(tunings[0], zero);
    // The manager shows what was saved.
    EXPECT_EQ(skins->ActivePreview(), 0);
    EXPECT_EQ(skins->ActiveColorIndex(), active.selectedcColor);
    EXPECT_EQ(skins->previews.size(), skins->skins.size());
}

TEST_F(CarRootTest, ResetWipesEveryPreferenceAndBuildsTheDefaultWorld)
{
    CarRoot& root = MakeScene();
    // Everything is moved away from its default first, or the checks after the reset would prove
    // nothing.
    meta->AddCoins(10, true);
    meta->SetTotalKills(7);
    meta->AddExp(3);
    // These keys are set directly, not through the meta game, and the reset must remove them as
    // well.
    Engine::PlayerPrefs::SetInt("SoundOn", 0);
    Engine::PlayerPrefs::SetInt("level_count", 5);
    Engine::PlayerPrefs::SetString("consent", "accepted");
    root.ResetWorld();
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("SoundOn"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("level_count"));
    EXPECT_FALSE(Engine::PlayerPrefs::HasKey("consent"));
    EXPECT_EQ(meta->TotalKills(), 0);
    EXPECT_EQ(meta->CoinsCount(), 0);
    EXPECT_EQ(meta->Level(), 1);
    EXPECT_EQ(meta->CurrentExp(), 0);
    EXPECT_EQ(root.skin->GetAvailableSkins().size(), 1u);
}

TEST_F(CarRootTest, ALoadedWorldKeepsLifetimeCountsAndStartsTheSessionCountAtZero)
{
    MakeScene();
    // The start and the restart each count as one game of the session, which makes 2.
    meta->StartGame();
    meta->RestartGame();
    // Sets the lifetime count alone; the session count stays at 2, so the two can be told apart
    // after loading.
    meta->SetGamesPlayed(12);
    EXPECT_EQ(meta->GamesPlayedInSession(), 2);
    meta->Save();
    EndRoot();
    MakeRoot();
    // The saved world was found, so this launch is no longer the first.
    EXPECT_FALSE(meta->firstLaunch());
    EXPECT_EQ(meta->GamesPlayed(), 12);
    EXPECT_EQ(meta->GamesPlayedInSession(), 0);
}

TEST_F(CarRootTest, ASavedSkinOrColourTheCatalogueDoesNotKnowFallsBackToAKnownOne)
{
    CarRoot& first = MakeScene();
    // Colour 7 is unlocked before 4 on purpose: the fallback below must go by colour index and not
    // by the order of unlocking.
    first.skin->UnlockSkin(1, 7);
    first.skin->UnlockSkin(1, 4);
    const int owned = first.skin->GetActiveSkinSelectedColor();
    // Skin 99 is accepted and saved as it is; the fallback happens when the next root loads the
    // world.
    first.skin->SetActiveSkin(99, owned);
    meta->Save();
    EndRoot();
    CarRoot& second = MakeRoot();
    EXPECT_EQ(second.skin->GetActiveSkinIndex(), 0);
    EXPECT_EQ(skins->ActivePreview(), 0);
    // The new world's skin 0 owns this colour, so only the skin falls back and the colour is kept.
    EXPECT_EQ(second.skin->GetActiveSkinSelectedColor(), owned);
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Warning, "The saved skin 99"), 1);

    // A colour the skin does not own: its first owned colour (4 before 7).
    second.skin->SetActiveSkin(1, 30);
    meta->Save();
    EndRoot();
    CarRoot& third = MakeRoot();
    // Skin 1 is known and stays active; only its colour 30 is replaced.
    EXPECT_EQ(third.skin->GetActiveSkinIndex(), 1);
    EXPECT_EQ(third.skin->GetActiveSkinSelectedColor(), 4);
    EXPECT_EQ(skins->ActiveColorIndex(), 4);
}

} // namespace
