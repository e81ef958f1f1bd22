/*
 * Opens the debug panel over the running arena and compares what its pages show with the objects
 * that are really there. One test reads the budget page's text against BudgetedObject's counts and
 * the map settings; the other works the named toggles and follows the live objects, the budget
 * counts and the row labels together. Both let the game run for 30 frames first so that the arena
 * is populated, then reach their page through ShowTab. The performance settings are shared
 * singletons, which the fixture resets around each test.
 */
#include "GameWindowFixture.h"

#include "HalvornTools/debug/DebugPanel.h"
#include "HalvornTools/debug/Performance/BudgetedObject.h"
#include "HalvornTools/debug/Performance/DebugPerformanceLocalSettings.h"
#include "HalvornTools/debug/Performance/DebugPerformanceSettings.h"
#include "HalvornTools/debug/Performance/PerformanceBudgetDebugView.h"
#include "HalvornTools/debug/SceneBrowser/DebugDisablerToggleView.h"
#include "HalvornTools/debug/SceneBrowser/DisablableObject.h"
#include "HalvornTools/interface/TabView.h"
#include "game/arena/Car/Car.h"
#include "game/arena/Settings/GeneralSettings.h"
#include "game/arena/Settings/MapSettings.h"
#include "game/arena/Settings/Settings.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using HalvornTools::DebugTools::BudgetedObject;
using HalvornTools::DebugTools::DebugDisablerToggleView;
using HalvornTools::DebugTools::DebugPanel;
using HalvornTools::DebugTools::DisablableObject;

// The running game with the debug panel open.
class DebugPerformancePagesTest : public Tests::GameWindowFixture {
protected:
    DebugPerformancePagesTest()
    {
        // A measured device: the budget page then skips its one-second calibration.
        HalvornTools::DebugTools::DebugPerformanceLocalSettings::instance().cpuSpeed = 1000;
        HalvornTools::DebugTools::DebugPerformanceSettings::ResetInstance();
    }
    // The singletons outlive the fixture, so the made-up CPU speed must not leak into the next
    // test.
    ~DebugPerformancePagesTest() override
    {
        HalvornTools::DebugTools::DebugPerformanceLocalSettings::ResetInstance();
        HalvornTools::DebugTools::DebugPerformanceSettings::ResetInstance();
    }

    // Opens the panel on the tab of that name; false when the panel has no such tab.
    bool ShowTab(const std::string& name)
    {
        // The panel exists only once the game has set it up, so call this after some frames have
        // run.
        DebugPanel* panel = DebugPanel::instance().Get();
        if (!panel) return false;
        panel->SetShown(true);
        // Searches the shown tabs only, and the index found is the one the tab view expects.
        for (std::size_t i = 0; i < panel->shownTabs.size(); ++i)
            if (panel->shownTabs[i]->gameObject()->name() == name) {
                panel->tabView->SetShownTab(static_cast<int>(i));
                // Gives the newly shown page time to build its rows before the caller looks for
                // them.
                Frames(2);
                return true;
            }
        return false;
    }

    // The live enabled objects that carry the marker of that name.
    static int LiveMarked(const std::string& name)
    {
        int count = 0;
        // Passes true to the search and then filters by activeSelf, so switched-off objects do not
        // count.
        for (auto* marker : Engine::Object::FindObjectsOfType<DisablableObject>(true))
            if (marker->disablingName() == name && marker->gameObject()->activeSelf()) ++count;
        return count;
    }

    // Finds the row by its shown name, or gives null when the page has no such row; the page must
    // be open already.
    static DebugDisablerToggleView* ToggleRow(const std::string& name)
    {
        for (auto* row : Engine::Object::FindObjectsOfType<DebugDisablerToggleView>())
            if (row->shownName() == name) return row;
        return nullptr;
    }
};

TEST_F(DebugPerformancePagesTest, BudgetRowsCountTheArenasCarsAndProps)
{
    Frames(30);
    // Counted from the scene, since the number of cars changes as they spawn; props are expected
    // from the settings instead.
    const int cars = static_cast<int>(Engine::Object::FindObjectsOfType<Roadix::Car>().size());
    ASSERT_GT(cars, 0);
    // Three cactuses stand in the arena for each unit of cactusCount: a setting of 5 would give
    // 15.
    const int cactuses = 3 * Roadix::Settings::instance()->mapSettings->cactusCount;
    const int barrels = Roadix::Settings::instance()->mapSettings->barrelCount;
    EXPECT_EQ(BudgetedObject::GetCount("Car"), cars);
    EXPECT_EQ(BudgetedObject::GetCount("Cactus"), cactuses);
    EXPECT_EQ(BudgetedObject::GetCount("Barrel"), barrels);

    ASSERT_TRUE(ShowTab("Performance"));
    auto* view = Engine::Object::FindObjectOfType<HalvornTools::DebugTools::PerformanceBudgetDebugView>();
    ASSERT_NE(view, nullptr);
    view->UpdateShownState(); // the cars spawned since the page was first shown
    Frames(1);
    Shot("debug-performance-budget.png");
    const std::string& state = view->shownStateString;
    // The car count is asked for again because frames have passed since cars was taken. The
    // newlines around the row make the match cover a whole line: count, budget and the bracketed
    // number.
    EXPECT_NE(state.find("\nCar " + std::to_string(BudgetedObject::GetCount("Car")) + "/21 (0)\n"), std::string::npos)
        << state;
    EXPECT_NE(state.find("\nCactus " + std::to_string(cactuses) + "/60 (0)\n"), std::string::npos) << state;
    EXPECT_NE(state.find("\nBarrel " + std::to_string(barrels) + "/20 (0)\n"), std::string::npos) << state;
    // The arena as designed stays within its budgets.
    const auto& budgets = HalvornTools::DebugTools::DebugPerformanceSettings::instance();
    // One car comes on top of the bots, so a budget of 21 allows at most 20 bots.
    EXPECT_LE(Roadix::Settings::instance()->generalSettings->enemyBotCount + 1, budgets.GetBudget("Car"));
    EXPECT_LE(cactuses, budgets.GetBudget("Cactus"));
    EXPECT_LE(barrels, budgets.GetBudget("Barrel"));
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
}

TEST_F(DebugPerformancePagesTest, NamedTogglesListTheArenasObjectsAndSwitchThemOff)
{
    Frames(30);
    ASSERT_TRUE(ShowTab("ChromaKey"));
    Shot("debug-named-toggles.png");
    for (const char* name : {"Car", "Cactus", "Barrel"}) {
        SCOPED_TRACE(name);
        DebugDisablerToggleView* row = ToggleRow(name);
        ASSERT_NE(row, nullptr);
        // Taken before the toggle is touched; it is the total that the labels and the restored
        // counts are held to.
        const int live = LiveMarked(name);
        ASSERT_GT(live, 0);
        Frames(1);
        // With 5 live objects the label reads "5 total 5 enabled 0 disabled".
        EXPECT_EQ(row->countLabel->text, std::to_string(live) + " total " + std::to_string(live) + " enabled 0 disabled");

        // Going on first makes the next call a real change from on to off, whatever state the
        // toggle began in.
        row->toggle->SetIsOn(true);
        row->toggle->SetIsOn(false);
        Frames(1);
        EXPECT_EQ(LiveMarked(name), 0);
        EXPECT_EQ(BudgetedObject::GetCount(name), 0) << "switched-off objects leave the budget count";
        // The total stays the same while everything moves to the disabled side, so the row still
        // knows the objects it switched off.
        EXPECT_EQ(row->countLabel->text, std::to_string(live) + " total 0 enabled " + std::to_string(live) + " disabled");

        // Must bring back as many objects as were switched off, and leaves the arena whole for the
        // next name.
        row->toggle->SetIsOn(true);
        Frames(1);
        EXPECT_EQ(LiveMarked(name), live);
        EXPECT_EQ(BudgetedObject::GetCount(name), live);
    }
    // Checked once after the loop, so an error logged while switching any of the three names fails
    // the test.
    EXPECT_EQ(logs.Count(Engine::LogType::Error), 0);
}

} // namespace
