/*
 * Draws the panel from the real resources into a headless window and measures where its rows end
 * up. The fixture opens the panel, ShowTab switches to a page and draws it, Rows collects vertical
 * extents in world space and ExpectApart checks that they don't overlap. The tests cover the
 * common, config and performance pages, including scrolling by wheel and by drag. Positions are
 * meaningful after a Draw, so input is fed first and measured afterwards.
 */
#include "HalvornTools/debug/BalanceTestTypes.h"
#include "HalvornTools/debug/ConfigDebugView.h"
#include "HalvornTools/debug/ConfigExportImport.h"
#include "HalvornTools/debug/DebugPanelFixture.h"
#include "HalvornTools/debug/DebugPanelTabView.h"
#include "HalvornTools/interface/TabView.h"
#include "HalvornTools/services/Internet/InternetDebugView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/sdl/Window.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using HalvornTools::DebugTools::DebugPanelTabView;
namespace EUI = Engine::UI;

namespace {

// Vertical extent of one row in world units; y grows upwards, so top is the larger value.
struct Span {
    std::string name;
    float bottom;
    float top;
};

// The shipped panel, drawn into a window without a screen; pictures go to $ROADIX_SHOTS_DIR.
class DebugPanelLayoutTest : public Tests::DebugPanelFixture {
protected:
    DebugPanelLayoutTest()
    {
        window = std::make_unique<Engine::Window>(Engine::WindowOptions{.width = kWidth, .height = kHeight, .headless = true});
        // The directory is set before the settings instance is reset, so that the next use loads
        // the settings found there. The template is registered before CreatePanel for the same
        // reason: the panel may ask for it by name.
        Engine::Resources::SetDirectory(ROADIX_RESOURCES_DIR);
        HalvornTools::DebugTools::DebugPanelSettings::ResetInstance();
        HalvornTools::Internet::InternetDebugView::RegisterTemplate();
        CreatePanel().SetShown(true);
        Draw();
    }
    ~DebugPanelLayoutTest() override { window.reset(); }

    // Runs one frame of a sixtieth of a second between BeginFrame and Present, so fed events are
    // handled and the result is drawn in the same call.
    void Draw()
    {
        window->BeginFrame(Engine::Color::black);
        Frame(1.0f / 60);
        window->Present();
    }

    void Shot(const std::string& name)
    {
        const char* dir = std::getenv("ROADIX_SHOTS_DIR");
        // With the variable unset or empty no picture is written, and the measurements still run.
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(window->SaveScreenshot((std::filesystem::path(dir) / name).string()));
    }

    // Finds a page by the tab its first template asks for, switches to it and returns it, or
    // returns null when no page matches. Two frames are drawn before returning, so callers measure
    // a page that has been through more than one update.
    DebugPanelTabView* ShowTab(const std::string& tab)
    {
        auto& tabs = panel_->shownTabs;
        for (std::size_t i = 0; i < tabs.size(); ++i) {
            DebugPanelTabView* page = tabs[i].Get();
            // A page without templates is passed over before front() is called, which is undefined
            // on an empty vector.
            if (page && !page->templates.empty() && page->templates.front()->whereToShow().tab == tab) {
                panel_->tabView->SetShownTab(static_cast<int>(i));
                Draw();
                Draw();
                return page;
            }
        }
        return nullptr;
    }

    // The active children of a layout, top to bottom, in world space.
    static std::vector<Span> Rows(Engine::Transform* parent)
    {
        std::vector<Span> rows;
        for (int i = 0; i < parent->childCount(); ++i) {
            Engine::GameObject* child = parent->GetChild(i)->gameObject();
            if (!child->activeInHierarchy()) continue;
            // Corner 0 is the bottom left and corner 1 the top left, so their y values are the two
            // edges of the row.
            const auto corners = EUI::RectTransform::Of(child)->GetWorldCorners();
            rows.push_back({child->name(), corners[0].y, corners[1].y});
        }
        return rows;
    }

    // Expects the rows from top to bottom, as Rows returns them. If one row ends at y 700, the
    // next may start at 700.01 at the highest; the margin absorbs float rounding. Fewer than two
    // rows fail, since there would be nothing to compare.
    static void ExpectApart(const std::vector<Span>& rows)
    {
        ASSERT_GE(rows.size(), 2u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_GT(rows[i].top - rows[i].bottom, 1.0f) << rows[i].name << " has no height";
            if (i + 1 < rows.size()) {
                EXPECT_LE(rows[i + 1].top, rows[i].bottom + 0.01f) << rows[i + 1].name << " overlaps " << rows[i].name;
            }
        }
    }

    std::unique_ptr<Engine::Window> window;
};

TEST_F(DebugPanelLayoutTest, TheCommonPageGivesEveryHeaderAndItemItsOwnRows)
{
    DebugPanelTabView* page = ShowTab("common");
    ASSERT_NE(page, nullptr);
    const auto rows = Rows(page->multipleItemsParentTransform.Get());
    ASSERT_GE(rows.size(), 4u) << "headers and items of the common tab";
    ExpectApart(rows);
    // Within each item too, no row lies over the next.
    for (const auto& item : *page->items)
        if (item && item->transform()->childCount() > 1) ExpectApart(Rows(item->transform()));
    Shot("debug-panel-common.png");
}

TEST_F(DebugPanelLayoutTest, TheConfigPageKeepsItsSaveButtonsInViewUnderTheRows)
{
    // A local object does the reset on both ends, because a failed ASSERT returns early and would
    // skip a plain call at the end.
    struct Registry {
        Registry() { HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests(); }
        ~Registry() { HalvornTools::DebugTools::BalanceSettingsBase::ResetForTests(); }
    } registry;
    // The panel already exists here, so the page has to pick up this balance when its tab is
    // shown.
    Engine::GameObject::Create("Cars")->AddComponent<Tests::ZetaBalance>();
    ASSERT_NE(ShowTab("Config"), nullptr);
    auto* page = HalvornTools::DebugTools::ConfigDebugView::instance().Get();
    ASSERT_NE(page, nullptr);
    auto* buttons = page->gameObject()->GetComponentInChildren<HalvornTools::DebugTools::ConfigExportImport>();
    ASSERT_NE(buttons, nullptr);
    const auto editorRows = Rows(page->configEditors.at(0)->parent.Get());
    ASSERT_EQ(editorRows.size(), 2u);

    const auto row = EUI::RectTransform::Of(buttons)->GetWorldCorners();
    EXPECT_GE(row[0].y, 0.0f) << "the buttons are on the screen";
    EXPECT_LE(row[1].y, editorRows.back().bottom + 0.01f) << "the buttons lie under the last row";
    // Right edge of the button before; the next one must start there or further on. The list below
    // therefore has to follow the order on the screen from left to right.
    float right = 0;
    for (auto* button : {buttons->saveButton.Get(), buttons->loadButton.Get(), buttons->copyButton.Get(),
                         buttons->pasteButton.Get(), buttons->clearSaveButton.Get()}) {
        const auto corners = EUI::RectTransform::Of(button)->GetWorldCorners();
        EXPECT_GE(corners[0].x, right - 0.01f) << button->name() << " overlaps the button before it";
        EXPECT_GT(corners[0].y, row[0].y - 0.01f);
        EXPECT_LT(corners[1].y, row[1].y + 0.01f);
        right = corners[2].x;
    }
    // After the loop this is the right edge of the last button, which has to fit into the window's
    // width.
    EXPECT_LE(right, static_cast<float>(kWidth));
    Shot("debug-panel-config.png");
}

TEST_F(DebugPanelLayoutTest, ThePerformancePageScrollsWithTheWheelToItsLastRow)
{
    DebugPanelTabView* page = ShowTab("Performance");
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(page->items && !page->items->empty());
    Engine::Transform* item = (*page->items)[0]->transform();
    // The scroll component sits one level above the transform that holds the page's single item.
    auto* scroll = page->singleItemParent->parent()->gameObject()->GetComponent<EUI::ScrollRect>();
    ASSERT_NE(scroll, nullptr);
    ExpectApart(Rows(item));

    const auto viewport = EUI::RectTransform::Of(scroll->gameObject())->GetWorldCorners();
    const float viewBottom = viewport[0].y;
    const float viewTop = viewport[1].y;
    // A precondition: if the last row were visible from the start, scrolling to it would prove
    // nothing.
    ASSERT_LT(Rows(item).back().bottom, viewBottom) << "the page is longer than the screen";
    EXPECT_GT(scroll->maxScrollOffset(), 0.0f);

    // The wheel turned towards the user over the page, a step a frame, until it stops moving.
    SDL_Event move{};
    // The wheel event carries no position of its own here, so the pointer is first moved to the
    // middle of the page.
    move.type = SDL_MOUSEMOTION;
    move.motion.x = kWidth / 2;
    move.motion.y = kHeight / 2;
    input().Feed(move);
    // At most 100 steps, so a page that doesn't scroll fails the checks below instead of looping
    // for ever.
    for (int i = 0; i < 100 && scroll->scrollOffset() < scroll->maxScrollOffset(); ++i) {
        SDL_Event wheel{};
        wheel.type = SDL_MOUSEWHEEL;
        wheel.wheel.y = -1;
        wheel.wheel.preciseY = -1.0f;
        wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
        input().Feed(wheel);
        Draw();
    }
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), scroll->maxScrollOffset());
    // The normalized position counts from the bottom: 0 is the end of the page.
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    const auto rows = Rows(item);
    ExpectApart(rows);
    EXPECT_GE(rows.back().bottom, viewBottom - 0.5f) << "the last row is in view";
    // The first row may have moved up by the full scroll distance and no further: with a distance
    // of 300 it ends about 300 above the viewport's top at most.
    EXPECT_LT(rows.front().top, viewTop + scroll->maxScrollOffset() + 1.0f);
    EXPECT_GT(rows.front().top, viewTop) << "the first rows went up out of view";
    Shot("debug-panel-performance-end.png");

    // A drag down brings the top back; it never goes past it.
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    // SDL counts y from the top, so 200 is near the upper edge and rising values drag downwards.
    press.button.x = kWidth / 2;
    press.button.y = 200;
    input().Feed(press);
    Draw();
    // Moves 20 pixels first and then 40 a frame. The steps reach 780 and then 820, which is
    // clamped to 799, the last pixel row, and ends the loop.
    for (int y = 220; y <= 2200; y += 40) {
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = kWidth / 2;
        motion.motion.y = std::min(y, kHeight - 1);
        // Marks the left button as held, as in the motion events of a real drag.
        motion.motion.state = SDL_BUTTON_LMASK;
        input().Feed(motion);
        Draw();
        if (y >= kHeight - 1) break;
    }
    // Copies the press, so button and x match, and lets go where the drag ended.
    SDL_Event release = press;
    release.type = SDL_MOUSEBUTTONUP;
    release.button.y = kHeight - 1;
    input().Feed(release);
    Draw();
    // The drag must have moved the page back from its end, but not beyond its start at offset 0.
    EXPECT_LT(scroll->scrollOffset(), scroll->maxScrollOffset());
    EXPECT_GE(scroll->scrollOffset(), 0.0f);
}

} // namespace
