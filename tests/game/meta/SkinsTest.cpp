/*
 * Checks which skins and colours the player owns, how a tuning is stored for a skin and colour,
 * and how the preview shows them. MakeScene has to run first, as it provides the objects the tests
 * work on. Ownership and tunings are changed through the SkinsController, while browsing and
 * painting go through the preview side, which falls back on the saved skin and colour.
 */
#include "HalvornTools/ECSGame/ECSUtils.h"
#include "game/meta/Skins/SkinsController.h"
#include "MetaFixture.h"

#include <gtest/gtest.h>

namespace {

using namespace Roadix;
using HalvornTools::ECSGame::ECSUtils;

class SkinsTest : public Tests::MetaFixture {
protected:
    // Returns a list copied from the entity's buffer, so a count taken earlier can be compared
    // with a later one.
    std::vector<SkinTuning> Tunings() { return ECSUtils::ToList(ECSUtils::GetBuffer<SkinTuning>(root->skin->e())); }
};

TEST_F(SkinsTest, UnlockingMovesTheSkinToTheEndAndKeepsTheTuningOfAnOwnedColour)
{
    MakeScene();
    SkinsController& s = *root->skin;
    s.UnlockSkin(2, 3);
    s.UnlockSkin(4, 0);
    s.UnlockSkin(2, 5);
    auto available = s.GetAvailableSkins();
    // Skins 2 and 4 join one that was owned from the start. Unlocking skin 2 again adds no entry
    // but moves it to the end.
    ASSERT_EQ(available.size(), 3u);
    EXPECT_EQ(available.back().ind, 2);
    // One bit per colour: colours 3 and 5 give 8 + 32 = 40. Colour 4 would be 16, which is not
    // set.
    EXPECT_EQ(available.back().unlockedColors, 40);
    EXPECT_TRUE(s.SkinColorIsAvailable(2, 5));
    EXPECT_FALSE(s.SkinColorIsAvailable(2, 4));
    EXPECT_FALSE(s.SkinColorIsAvailable(3, 0));
    EXPECT_FALSE(s.SkinIsAvailable(3));

    // This is a copy; the changes below reach the stored tuning only through UpdateSkinTuning.
    SkinTuning tuned = *s.GetSkinTuning(2, 5);
    EXPECT_EQ(tuned.magnet, 0);
    tuned.magnet = 3;
    tuned.zoom = 1;
    s.UpdateSkinTuning(tuned);
    const std::size_t count = Tunings().size();
    // Colour 5 is already owned, so this must change neither the colours, nor the tuning, nor the
    // number of tunings.
    s.UnlockSkin(2, 5);
    EXPECT_EQ(s.GetUnlockedColors(2), 40);
    EXPECT_EQ(*s.GetSkinTuning(2, 5), tuned);
    EXPECT_EQ(Tunings().size(), count);
    // A fresh tuning is asked for on purpose only.
    EXPECT_EQ(s.NewTuning(2, 5).magnet, 0);
    // NewTuning has replaced the stored entry, so the magnet set to 3 above is back at 0.
    EXPECT_EQ(s.GetSkinTuning(2, 5)->magnet, 0);
}

TEST_F(SkinsTest, AMissingTuningIsStoredOnce)
{
    MakeScene();
    const std::size_t before = Tunings().size();
    // Asking for a tuning that does not exist creates and stores it. The second call must find
    // that entry and not add another.
    auto first = root->skin->GetSkinTuning(3, 9);
    ASSERT_TRUE(first.has_value());
    EXPECT_EQ(Tunings().size(), before + 1);
    EXPECT_EQ(*root->skin->GetSkinTuning(3, 9), *first);
    EXPECT_EQ(Tunings().size(), before + 1);
}

TEST_F(SkinsTest, SelectingAnotherSkinReportsItOnceAndKeepsTheColour)
{
    StartAnalytics();
    MakeScene();
    const int color = root->skin->GetActiveSkinSelectedColor();
    // Three selections, one report: neither choosing 0 nor choosing 2 a second time sends an
    // event.
    meta->SelectSkin(0);
    meta->SelectSkin(2);
    meta->SelectSkin(2);
    Step();
    EXPECT_EQ(root->skin->GetActiveSkinIndex(), 2);
    EXPECT_EQ(root->skin->GetActiveSkinSelectedColor(), color);
    const auto events = Events();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["event"], "skin_changed");
    EXPECT_EQ(events[0]["params"].dump(), R"({"skin_name":"truck"})");
}

TEST_F(SkinsTest, PreviewsBrowseRoundTheCatalogueAndShowTheSavedSkin)
{
    MakeScene();
    const int last = static_cast<int>(skins->skins.size()) - 1;
    skins->ShowPreview(last);
    EXPECT_TRUE(skins->previews[last]->gameObject()->activeSelf());
    // Going on from the last skin wraps round to the first, and stepping back from the first
    // returns to the last.
    skins->NextPreview();
    EXPECT_EQ(skins->ActivePreview(), 0);
    EXPECT_FALSE(skins->previews[last]->gameObject()->activeSelf());
    EXPECT_TRUE(skins->previews[0]->gameObject()->activeSelf());
    skins->PreviousPreview();
    EXPECT_EQ(skins->ActivePreview(), last);
    // An index of -1 asks for the saved skin, which is number 0 here.
    skins->ShowPreview(-1);
    EXPECT_EQ(skins->ActivePreview(), 0);
    int shown = 0;
    for (auto& p : skins->previews) shown += p->gameObject()->activeSelf() ? 1 : 0;
    // Browsing back and forth must not leave a second preview switched on.
    EXPECT_EQ(shown, 1);
    skins->StopPreview();
    EXPECT_FALSE(skins->previews[0]->gameObject()->activeSelf());
}

TEST_F(SkinsTest, ColoursPaintThePreviewAndTheSavedOneComesBack)
{
    MakeScene();
    skins->ShowPreview(-1);
    const auto& palette = skins->colorRepository.colors;
    ASSERT_EQ(palette.size(), 24u);
    // Colour and texture come from the same palette entry. They show up both in the getters and on
    // the preview's material.
    skins->SetActiveColor(palette[21].color, palette[21].textureId, 21);
    EXPECT_EQ(skins->ActiveColorIndex(), 21);
    EXPECT_EQ(skins->GetActiveTexture(), 2);
    EXPECT_EQ(skins->GetActiveColor(), palette[21].color);
    EXPECT_EQ(skins->GetActivePreview()->colorMaterials.at(0)->color, palette[21].color);
    skins->ResetToSavedColor();
    const int saved = skins->GetSavedColor();
    EXPECT_EQ(skins->GetActiveColor(), palette[static_cast<std::size_t>(saved)].color);
    EXPECT_EQ(skins->ActiveColorIndex(), 21); // the index stays until the garage restores it
    // Colour 21 was only tried on, so it may count as owned only if it happens to be the saved
    // one.
    EXPECT_FALSE(skins->ActiveSkinColorIsAvailable() && saved != 21);
}

TEST_F(SkinsTest, TheLevelLockReadsThePlayersLevel)
{
    MakeScene();
    skins->ShowPreview(0);
    EXPECT_TRUE(skins->ActiveSkinIsAvailableByLevel());
    // This skin needs level 6, which the player has not reached.
    skins->ShowPreview(3);
    EXPECT_FALSE(skins->ActiveSkinIsAvailableByLevel());
    EXPECT_EQ(skins->GetActivePreviewUnlockLevel(), 6);
    EXPECT_TRUE(skins->GetSkin("Racer").has_value());
    // An unknown name gives an empty result, not some default skin.
    EXPECT_FALSE(skins->GetSkin("None").has_value());
}

TEST_F(SkinsTest, PreviewsTurnAFixedAnglePerFrame)
{
    MakeScene();
    skins->ShowPreview(-1);
    CarSkinPreview* preview = skins->GetActivePreview();
    // The speed is in degrees per frame: 2 over 10 frames makes 20, whatever the frame time.
    // Scaled by the 1/60 s frames it would be only a third of a degree.
    preview->rotateSpeed = 2;
    Step(1.0f / 60, 10);
    EXPECT_NEAR(preview->transform()->localEulerAngles().y, 20.0f, 1e-3f);
    preview->StopRotate();
    // Longer frames after the stop leave the angle at 20: the preview neither turns on nor springs
    // back.
    Step(1.0f / 30, 5);
    EXPECT_NEAR(preview->transform()->localEulerAngles().y, 20.0f, 1e-3f);
}

} // namespace
