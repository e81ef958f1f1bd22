#include "platform/engine/GameObject.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/UIFixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

// A 400 x 300 view in the middle of an 800 x 600 screen with twenty red rows of 50.
class ScrollRectTest : public Tests::UIFixture {
protected:
    ScrollRectTest()
    {
        scroll = UI::DefaultControls::CreateScrollView("View", root(), Vector2(400, 300));
        auto* layout = scroll->content->gameObject()->AddComponent<UI::VerticalLayoutGroup>();
        layout->childForceExpandHeight = false;
        layout->childControlWidth = true;
        for (int i = 0; i < 20; ++i)
            UI::DefaultControls::CreateImage("Row" + std::to_string(i), scroll->content->transform(), Vector2(400, 50),
                                             Color::red);
        Step();
    }
    Transform* root() { return canvas->transform(); }
    float RowTop(int i)
    {
        return UI::RectTransform::Of(scroll->content->transform()->GetChild(i)->gameObject())->GetWorldCorners()[1].y;
    }

    UI::ScrollRect* scroll = nullptr;
};

TEST_F(ScrollRectTest, TheContentTakesItsRowsHeightAndScrollsBetweenItsEnds)
{
    EXPECT_FLOAT_EQ(scroll->content->rect().height, 1000.0f);
    EXPECT_FLOAT_EQ(scroll->maxScrollOffset(), 700.0f);
    EXPECT_FLOAT_EQ(RowTop(0), 450.0f); // the view's top edge
    scroll->SetScrollOffset(-20);
    EXPECT_EQ(scroll->scrollOffset(), 0.0f);
    scroll->SetVerticalNormalizedPosition(0);
    Step();
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 700.0f);
    EXPECT_FLOAT_EQ(RowTop(19), 200.0f); // the last row ends on the view's bottom edge

    // Rows removed: the view never stays scrolled past the content's end.
    for (int i = 19; i >= 8; --i) scroll->content->transform()->GetChild(i)->gameObject()->SetActive(false);
    Step();
    EXPECT_FLOAT_EQ(scroll->maxScrollOffset(), 100.0f);
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 100.0f);
}

TEST_F(ScrollRectTest, WheelAndDragMoveTheContentAndTheMaskClipsIt)
{
    OpenWindow();
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = -2;
    wheel.wheel.preciseY = -2.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED; // flipped: the same turn means the other way
    Frame({Mouse(SDL_MOUSEMOTION, {400, 300}), wheel});
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 0.0f); // up at the top: stays there
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Frame({wheel});
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 2 * scroll->scrollSensitivity);
    // Outside the view the wheel does nothing.
    Frame({Mouse(SDL_MOUSEMOTION, {50, 50}), wheel});
    EXPECT_FLOAT_EQ(scroll->scrollOffset(), 2 * scroll->scrollSensitivity);

    // Dragging up by 100 pixels shows 100 more.
    const float before = scroll->scrollOffset();
    MouseDown({400, 250});
    for (float y = 250; y <= 350; y += 20) MouseMove({400, y});
    MouseUp({400, 350});
    EXPECT_NEAR(scroll->scrollOffset(), before + 100.0f, 1.0f);

    // Drawn: red inside the view, nothing of the rows above or below it.
    const Image frame = DrawFrame();
    EXPECT_EQ(Pixel(frame, 400, 300)[0], 255);
    EXPECT_EQ(Pixel(frame, 400, 460)[0], 0);
    EXPECT_EQ(Pixel(frame, 400, 140)[0], 0);
}

} // namespace
