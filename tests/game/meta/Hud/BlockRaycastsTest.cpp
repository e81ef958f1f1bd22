/*
 * Checks that an open settings window raises a panel which takes presses meant for the screens,
 * and that closing the window gives them back. The panel's state is read after a frame each time.
 * The same click on the play button is then tried in both states, with the game mode window
 * showing whether it got through.
 */
#include "HudFixture.h"

#include "game/meta/Hud/BlockRaycasts.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/EventSystem.h"

#include <gtest/gtest.h>

namespace {

using namespace Roadix;

class BlockRaycastsTest : public Tests::HudFixture {};

TEST_F(BlockRaycastsTest, WhileASettingsWindowIsOpenPressesOnTheScreensAreBlocked)
{
    // The toolkit's windows over the screens, as in the game.
    canvas->sortingOrder = 10;
    Engine::GameObject* windows = Engine::UI::DefaultControls::CreateUIObject("Windows", root());
    Engine::GameObject* settingsObject =
        Engine::UI::DefaultControls::CreateUIObject("SettingsWindow", windows->transform(), {300, 200});
    auto* settingsWindow = settingsObject->AddComponent<HalvornTools::SettingsWindow>();
    settingsObject->SetActive(false);
    windows->AddComponent<HalvornTools::UI::Windows>();
    Start();
    auto* blocker = ui->GetComponentInChildren<BlockRaycasts>(true);
    ASSERT_NE(blocker, nullptr);
    Engine::GameObject* panel = blocker->blockRaycastsPanel.Get();
    ASSERT_NE(panel, nullptr);
    Frame();
    EXPECT_FALSE(panel->activeSelf());

    settingsWindow->SetShown(true);
    Frame();
    EXPECT_TRUE(panel->activeSelf());
    // The play button under the open window does not take the press; the panel does.
    Engine::UI::Button* play = ui->transform()->Find("SafeArea/MainMenu/ButtonsPanel/PlayButton")
                                   ->gameObject()->GetComponent<Engine::UI::Button>();
    Engine::UI::PointerEventData pointer;
    pointer.position = CentreOf(play);
    std::vector<Engine::UI::RaycastResult> hits;
    Engine::UI::EventSystem::current()->RaycastAll(pointer, hits);
    // Gives the object's index in the hit list, or -1 when the pointer missed it.
    const auto at = [&](Engine::GameObject* object) {
        for (std::size_t i = 0; i < hits.size(); ++i)
            if (hits[i].gameObject.Get() == object) return static_cast<int>(i);
        return -1;
    };
    // Has to come first: a missed panel would give -1, and -1 is below the button's index, so the
    // next check would pass with no panel hit.
    ASSERT_GE(at(panel), 0);
    EXPECT_LT(at(panel), at(play->gameObject()));
    Click(CentreOf(play));
    EXPECT_FALSE(ui->selectGameModeWindow->visible);

    settingsWindow->SetShown(false);
    Frame();
    EXPECT_FALSE(panel->activeSelf());
    // The same point as before, so the panel's state is what differs between the two clicks.
    Click(CentreOf(play));
    EXPECT_TRUE(ui->selectGameModeWindow->visible);
}

} // namespace
