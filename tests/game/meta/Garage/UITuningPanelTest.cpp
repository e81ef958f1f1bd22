/*
 * Exercises the six upgrade rows of the tuning panel, from the price on a button to the level
 * stored for the shown skin and colour. MakePanel builds the scene and wires the panel by hand,
 * and presses then pass through the panel to SkinManager and the player's coins. Levels belong to
 * a skin and colour pair, so the rows must refresh when the colour changes. The last test draws
 * the panel and examines pixels, which needs a window made before the panel.
 */
#include "game/meta/Garage/UITuningPanel.h"

#include "../MetaFixture.h"
#include "game/arena/Settings/Settings.h"
#include "game/meta/CarRoot.h"
#include "game/meta/Garage/UITuningSlider.h"
#include "game/meta/PlayerMeta.h"
#include "game/meta/Skins/SkinManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "support/LogCapture.h"
#include "platform/engine/sdl/Renderer.h"
#include "platform/engine/sdl/Window.h"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace {

// Keeps the panel under test and counts the times it asks for the coin shop.
class UITuningPanelTest : public Tests::MetaFixture {
protected:
    // The panel for the saved skin and colour, with 4 prices and coins to spend.
    Roadix::UITuningPanel& MakePanel(std::vector<int> prices = {100, 200, 300, 400})
    {
        MakeScene();
        // Set before the panel is switched on, because the rows take their prices from this table.
        settings->generalSettings->tuningPrices = std::move(prices);
        Engine::UI::Canvas* canvas = Engine::UI::DefaultControls::CreateCanvas("UI", Engine::Vector2(1280, 720));
        panel = Roadix::UITuningPanel::Create(canvas->transform());
        // Kept off while its references are filled in and switched on at the end, so that enabling
        // finds the managers, settings and shop callback in place.
        panel->gameObject()->SetActive(false);
        panel->skinManager = skins;
        panel->settings = settings;
        panel->playerMeta = meta.get();
        for (auto& row : panel->sliders) row->settings = settings;
        panel->showCoinsShop = [this] { ++shopOpened; };
        panel->gameObject()->SetActive(true);
        return *panel;
    }
    Roadix::UITuningSlider& Row(int i) { return *panel->sliders.at(static_cast<std::size_t>(i)); }
    // Invokes the click event directly instead of going through the pointer, so the panel itself
    // has to refuse a press it cannot accept.
    void Press(int i) { Row(i).button->onClick.Invoke(); }

    Roadix::UITuningPanel* panel = nullptr;
    int shopOpened = 0;
};

TEST_F(UITuningPanelTest, AnUpgradePaysTheShownPriceRaisesOneFieldStoresItAndEasesTheBar)
{
    MakePanel();
    meta->AddCoins(1000, false); // credited twice: 2000
    ASSERT_EQ(meta->CoinsCount(), 2000);
    ASSERT_TRUE(Row(0).button->interactable());
    EXPECT_EQ(Row(0).upgradePrice->text, "100");
    EXPECT_EQ(Row(0).upgradeCount->text, "+0%");
    Press(0);
    EXPECT_EQ(meta->CoinsCount(), 1900);
    EXPECT_EQ(skins->GetActiveSkinTuning().magnet, 1);
    EXPECT_EQ(skins->GetActiveSkinTuning().x5, 0);
    // Each level is worth 25 percent in the label, and the price moves on to the second entry.
    EXPECT_EQ(Row(0).upgradeCount->text, "+25%");
    EXPECT_EQ(Row(0).upgradePrice->text, "200");
    EXPECT_LT(Row(0).slider->value(), 1.0f); // it eases there
    // One second in steps of 0.05, enough for the bar to settle on level 1.
    Step(0.05f, 20);
    EXPECT_NEAR(Row(0).slider->value(), 1.0f, 1e-3);

    // Levels beyond the table cost its last price.
    for (int i = 0; i < 4; ++i) Press(1);
    EXPECT_EQ(meta->CoinsCount(), 1900 - 100 - 200 - 300 - 400);
    // After four purchases the fifth level lies past the four-entry table, so the last price
    // repeats.
    EXPECT_EQ(Row(1).upgradePrice->text, "400");
}

TEST_F(UITuningPanelTest, TheTopLevelDisablesTheRowAndTooFewCoinsOpenTheShop)
{
    MakePanel({10});
    meta->AddCoins(1000, false);
    // Two presses more than the ten levels; the extra ones must neither raise the level nor cost
    // anything.
    for (int i = 0; i < 12; ++i) Press(5);
    EXPECT_EQ(skins->GetActiveSkinTuning().zoom, 10);
    EXPECT_FALSE(Row(5).button->interactable());
    EXPECT_EQ(Row(5).upgradeCount->text, "+250%");
    panel->UpgradeZoom(); // past the top: nothing bought
    EXPECT_EQ(skins->GetActiveSkinTuning().zoom, 10);
    // Ten levels at the single price of 10 cost 100 of the 2000 coins.
    EXPECT_EQ(meta->CoinsCount(), 2000 - 100);

    // Leaves 5 coins, less than the price of 10, so the next press has to open the shop.
    meta->PayCoins(meta->CoinsCount() - 5);
    Press(2);
    EXPECT_EQ(shopOpened, 1);
    EXPECT_EQ(skins->GetActiveSkinTuning().radar, 0);
    EXPECT_EQ(meta->CoinsCount(), 5);
}

TEST_F(UITuningPanelTest, AColourChangeRefreshesThePanelSoTheUpgradeGoesToThePairShown)
{
    MakePanel();
    meta->AddCoins(1000, false);
    const int first = skins->ActiveColorIndex();
    Press(3);
    // Picks a colour different from the starting one, whichever that is.
    const int second = first == 0 ? 1 : 0;
    // Unlocked first, because a colour that is not owned has its rows switched off.
    skins->UnlockSkin(skins->ActivePreview(), second);
    skins->SetActiveColor(Engine::Color::red, 0, second);
    EXPECT_EQ(Row(3).upgradeCount->text, "+0%"); // the other pair's level
    Press(3);
    EXPECT_EQ(skins->GetActiveSkinTuning().speed, 1);
    skins->SetActiveColor(Engine::Color::white, 0, first);
    EXPECT_EQ(skins->GetActiveSkinTuning().speed, 1);
    EXPECT_EQ(Row(3).upgradeCount->text, "+25%");
    // Each colour paid for its own first level, so the cost is 100 twice rather than 100 and 200.
    EXPECT_EQ(meta->CoinsCount(), 2000 - 200);

    // A colour not owned: every row at 0 and off. The starting unlocks are random, so the
    // colour is looked for rather than assumed.
    int notOwned = 23;
    while (notOwned > 1 && skins->SkinColorIsAvailable(skins->ActivePreview(), notOwned)) --notOwned;
    // The search stops at colour 1 even if that one is owned, so the result is checked before it
    // is used.
    ASSERT_FALSE(skins->SkinColorIsAvailable(skins->ActivePreview(), notOwned));
    skins->SetActiveColor(Engine::Color::blue, 0, notOwned);
    for (int i = 0; i < Roadix::UITuningPanel::kRows; ++i) EXPECT_FALSE(Row(i).button->interactable()) << i;
    Press(3);
    // The press on the colour not owned cost nothing.
    EXPECT_EQ(meta->CoinsCount(), 1800);
}

TEST_F(UITuningPanelTest, AnEmptyPriceTableDisablesTheRowsWithALogLine)
{
    // Created before the panel, since the message is logged while the panel is being set up.
    Tests::LogCapture log;
    MakePanel({});
    for (int i = 0; i < Roadix::UITuningPanel::kRows; ++i) EXPECT_FALSE(Row(i).button->interactable()) << i;
    // The message appears once for the panel, not once for each of its rows.
    EXPECT_EQ(log.CountContaining(Engine::LogType::Error, "tuning price table is empty"), 1);
}

TEST_F(UITuningPanelTest, ThePanelDrawsSixRowsWithTheirBarsAndPrices)
{
    Engine::Window window(Engine::WindowOptions{.width = 1280, .height = 720, .headless = true});
    MakePanel();
    meta->AddCoins(1000, false);
    Press(0);
    Press(0);
    // Lets the bar reach level 2 before the frame is drawn, as the pixel checks rely on its final
    // width.
    Step(0.05f, 20);
    window.BeginFrame(Engine::Color::black);
    // The step between beginning and presenting the frame is what draws the panel into it.
    Step();
    window.Present();
    const Engine::Image frame = window.LastFrame();
    // A screenshot is written only when the variable names a directory; the checks do not depend
    // on it.
    if (const char* dir = std::getenv("ROADIX_SHOTS_DIR"); dir && *dir) {
        std::filesystem::create_directories(dir);
        window.SaveScreenshot((std::filesystem::path(dir) / "tuning-panel.png").string());
    }
    // Each row's price is drawn in gold inside its own label's rectangle (bottom-left pixels).
    for (int row = 0; row < Roadix::UITuningPanel::kRows; ++row) {
        // Corner 0 is the bottom left and corner 2 the top right, so the two bound the label.
        const auto corners = Engine::UI::RectTransform::Of(Row(row).upgradePrice->gameObject())->GetWorldCorners();
        int gold = 0;
        for (int y = static_cast<int>(corners[0].y); y < static_cast<int>(corners[2].y); ++y)
            for (int x = static_cast<int>(corners[0].x); x < static_cast<int>(corners[2].x); ++x) {
                // Image rows count from the top and the corners from the bottom, so y is flipped
                // within the 720 rows; a null pixel is skipped.
                const std::uint8_t* p = frame.At(x, 719 - y);
                // Counts as gold when red and green are strong and blue is weak.
                if (p && p[0] > 200 && p[1] > 160 && p[2] < 90) ++gold;
            }
        EXPECT_GT(gold, 20) << row;
    }
    // The first bar's fill reaches its level 2 of 10: blue at a fifth of the bar, grey beyond.
    const auto bar = Engine::UI::RectTransform::Of(Row(0).slider->gameObject())->GetWorldCorners();
    const int midY = 719 - static_cast<int>((bar[0].y + bar[2].y) / 2);
    // Level 2 of 10 fills 20 percent of the bar, so 8 percent of the width lies well inside the
    // fill and 70 percent well beyond it.
    const std::uint8_t* filled = frame.At(static_cast<int>(bar[0].x + (bar[2].x - bar[0].x) * 0.08f), midY);
    const std::uint8_t* empty = frame.At(static_cast<int>(bar[0].x + (bar[2].x - bar[0].x) * 0.7f), midY);
    EXPECT_GT(filled[2], filled[0] + 40);
    // Nearly equal red and blue mean grey, so the fill has not reached this far.
    EXPECT_NEAR(empty[0], empty[2], 20);
}

} // namespace
