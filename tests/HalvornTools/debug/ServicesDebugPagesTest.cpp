/*
 * Makes the debug panel, opens its tabs in turn until the share page turns up, then types into
 * that page and presses its button. The outcome is read from the clipboard, from the last native
 * share and from the log.
 */
#include "HalvornTools/SettingsObjects/DefinesSettings.h"
#include "HalvornTools/debug/DebugPanel.h"
#include "HalvornTools/debug/DebugPanelSettings.h"
#include "HalvornTools/interface/TabView.h"
#include "HalvornTools/services/Share/ShareDebugView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/sdl/Clipboard.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/UIFixture.h"
#include "platform/sdk/share/NativeShare.h"

#include <gtest/gtest.h>

namespace {

using HalvornTools::Share::ShareDebugView;
using Sdk::Share::NativeShare;

// The panel as the game makes it, with the shipped settings: the services' pages are in its
// page list.
class ServicesDebugPagesTest : public Tests::UIFixture {
protected:
    ServicesDebugPagesTest() : UIFixture(1280, 720) {}
};

TEST_F(ServicesDebugPagesTest, TheDebugPageIsInThePanelAndSharesWhatIsTyped)
{
    OpenWindow();
    // Both settings objects are reset before the panel is created, so it does not pick up
    // instances changed elsewhere, and once more at the end so that none made here are left over.
    HalvornTools::DefinesSettings::ResetInstance();
    HalvornTools::DebugTools::DebugPanelSettings::ResetInstance();
    HalvornTools::DebugTools::DebugPanel* panel = HalvornTools::DebugTools::DebugPanel::CreateInScene();
    ASSERT_NE(panel, nullptr);
    panel->SetShown(true);
    Step();
    // Open the tab that holds the page.
    auto* tabs = panel->tabView.Get();
    ASSERT_NE(tabs, nullptr);
    ShareDebugView* page = nullptr;
    // No tab position is assumed: each tab is shown for a frame and the scene is searched for the
    // page, stopping at the first hit. If no tab holds it, page stays null and the assert below
    // ends the test.
    for (std::size_t i = 0; i < tabs->tabs.size() && !page; ++i) {
        tabs->SetShownTab(static_cast<int>(i));
        Step();
        const auto pages = Engine::Object::FindObjectsOfType<ShareDebugView>();
        if (!pages.empty()) page = pages[0];
    }
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->module(), "SHARE");
    EXPECT_EQ(page->tab(), "common");
    EXPECT_TRUE(page->showInDebugPanel());

    page->sharedTextInput->SetText("from the panel");
    page->sharedTitleInput->SetText("Debug");
    page->shareButton->onClick.Invoke();
    EXPECT_EQ(Engine::Clipboard::GetText(), "from the panel");
    EXPECT_EQ(NativeShare::lastShared()->title(), "Debug");
    // Exactly one line, so a single press shares once.
    EXPECT_EQ(logs.CountContaining(Engine::LogType::Log, "'share' called from debug panel, result = True"), 1);
    HalvornTools::DefinesSettings::ResetInstance();
    HalvornTools::DebugTools::DebugPanelSettings::ResetInstance();
}

} // namespace
