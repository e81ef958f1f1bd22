/*
 * Checks which UI object receives a pointer and which handler calls follow. Some tests raycast
 * directly at a position; the others feed mouse and finger events frame by frame through the
 * fixture's helpers and compare the calls written down by Recorder components, or count a button's
 * clicks. The recorders of a test share one log, so its order also shows how calls of different
 * pointers and objects interleave. Positions are pixels of an 800 x 600 screen from the bottom
 * left.
 */
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/EventInterfaces.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectMask.h"
#include "UIFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Engine;
using namespace Engine::UI;

namespace {

// Writes down every pointer event it gets, with the pointer id.
class Recorder : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler,
                 public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    // Owned by the fixture. Note() uses it unchecked, so it must be set before the first event
    // arrives; Record() does that right after adding the component.
    std::vector<std::string>* log = nullptr;
    void Note(const char* what, const PointerEventData& e)
    {
        // An entry reads "name event id x", such as "pad begin 0 320". The x is cut to a whole
        // number and y is left out, so tests move pointers sideways to tell positions apart.
        log->push_back(name() + " " + what + " " + std::to_string(e.pointerId) + " " +
                       std::to_string(static_cast<int>(e.position.x)));
    }
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
};

class EventSystemTest : public Tests::UIFixture {
protected:
    UI::Image* Box(const std::string& name, Transform* parent, Vector2 at, Vector2 size)
    {
        UI::Image* image = DefaultControls::CreateImage(name, parent, size, Color::white);
        // Turns a screen position into an offset from the centre (400, 300). Under another parent
        // the offset counts from that parent's centre, so the two agree just for parents centred
        // on the screen.
        RectTransform::Of(image->gameObject())->SetAnchoredPosition(at - Vector2(400, 300));
        return image;
    }
    Recorder* Record(Component* on)
    {
        auto* recorder = on->gameObject()->AddComponent<Recorder>();
        recorder->log = &log;
        return recorder;
    }
    std::vector<std::string> log;
};

} // namespace

TEST_F(EventSystemTest, RaycastAllAnswersFrontMostFirstAcrossCanvases)
{
    UI::Image* back = Box("back", root(), {400, 300}, {200, 200});
    UI::Image* front = Box("front", root(), {400, 300}, {100, 100});
    UI::Image* ignored = Box("ignored", root(), {400, 300}, {100, 100});
    // It has the same rect as "front" and comes later in the hierarchy, so it would be the nearer
    // hit if it took part.
    ignored->raycastTarget = false;
    Canvas* overlay = DefaultControls::CreateCanvas("Overlay", Vector2(800, 600));
    overlay->sortingOrder = 5;
    UI::Image* top = Box("top", overlay->transform(), {400, 300}, {50, 50});
    canvas->transform()->SetAsLastSibling(); // hierarchy order of roots does not matter, sortingOrder does

    PointerEventData at;
    at.position = Vector2(410, 310);
    std::vector<RaycastResult> hits;
    events->RaycastAll(at, hits);
    // The point lies in all four boxes. The overlay's box wins by sortingOrder, then the later
    // sibling "front" comes before "back".
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].gameObject.Get(), top->gameObject());
    EXPECT_EQ(hits[1].gameObject.Get(), front->gameObject());
    EXPECT_EQ(hits[2].gameObject.Get(), back->gameObject());

    // x 480 is past the right edge of "front" (450) but within "back" (500). The same vector is
    // passed again and must end with one hit, so old results are replaced, not added to.
    at.position = Vector2(480, 300);
    events->RaycastAll(at, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].gameObject.Get(), back->gameObject());
}

TEST_F(EventSystemTest, AMaskHidesWhatLiesOutsideItFromPointers)
{
    UI::Image* frame = Box("frame", root(), {400, 300}, {100, 100});
    frame->gameObject()->AddComponent<RectMask>();
    UI::Image* inner = Box("inner", frame->transform(), {500, 300}, {200, 50}); // reaches past the frame's right edge
    PointerEventData at;
    std::vector<RaycastResult> hits;
    // "inner" spans x 400 .. 600 and the frame 350 .. 450: 520 is on the child but cut off by the
    // mask, 440 is on both.
    at.position = Vector2(520, 300);
    events->RaycastAll(at, hits);
    EXPECT_TRUE(hits.empty());
    at.position = Vector2(440, 300);
    events->RaycastAll(at, hits);
    ASSERT_EQ(hits.size(), 2u);
    // A child is drawn over its parent, so it is hit before it.
    EXPECT_EQ(hits[0].gameObject.Get(), inner->gameObject());
}

TEST_F(EventSystemTest, ClickNeedsPressAndReleaseOverTheSameControl)
{
    UI::Image* a = Box("a", root(), {200, 300}, {100, 100});
    UI::Image* b = Box("b", root(), {600, 300}, {100, 100});
    Record(a);
    // "b" records too, so the log proves that it hears nothing of a press begun on "a".
    Record(b);

    Click({200, 300});
    MouseDown({200, 300});
    MouseUp({600, 300}); // released elsewhere: no click
    // MouseUp() feeds a motion before the release, so the jump to 600 begins a drag and moves it
    // within the same frame. "a" keeps receiving the events because the press was its own, and up
    // comes before end.
    EXPECT_EQ(log, (std::vector<std::string>{"a down -1 200", "a up -1 200", "a click -1 200", "a down -1 200",
                                             "a begin -1 600", "a drag -1 600", "a up -1 600", "a end -1 600"}));
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndEndsWithItsPointer)
{
    UI::Image* pad = Box("pad", root(), {400, 300}, {400, 400});
    Record(pad);
    events->pixelDragThreshold = 10;
    // The SDL finger ids 7 and 8 show up in the log as pointer ids 0 and 1, in order of touching;
    // the mouse's left button logs -1.
    Frame({Finger(SDL_FINGERDOWN, 7, {300, 300})});
    // 9 pixels from the press, with a threshold of 10: nothing is logged.
    Frame({Finger(SDL_FINGERMOTION, 7, {309, 300})}); // under the threshold
    Frame({Finger(SDL_FINGERDOWN, 8, {500, 300})});   // a second finger
    // Now 20 pixels from the press: begin and the first drag arrive in one frame.
    Frame({Finger(SDL_FINGERMOTION, 7, {320, 300})});
    Frame({Finger(SDL_FINGERMOTION, 7, {330, 300}), Finger(SDL_FINGERUP, 8, {500, 300})});
    Frame({Finger(SDL_FINGERUP, 7, {330, 300})});
    // Finger 8 did not move and gets its click while the other finger drags. Finger 7 gets none,
    // although it is released over the pad it pressed: a drag rules out the click.
    EXPECT_EQ(log, (std::vector<std::string>{"pad down 0 300", "pad down 1 500", "pad begin 0 320", "pad drag 0 320",
                                             "pad drag 0 330", "pad up 1 500", "pad click 1 500", "pad up 0 330",
                                             "pad end 0 330"}));
}

TEST_F(EventSystemTest, SwitchingTheEventSystemOffReleasesAndBlocksPresses)
{
    Button* button = DefaultControls::CreateButton("button", root(), "Go");
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    UI::Image* pad = Box("pad", root(), {100, 100}, {100, 100});
    Record(pad);

    Frame({Mouse(SDL_MOUSEMOTION, {100, 100}), Mouse(SDL_MOUSEBUTTONDOWN, {100, 100})});
    // 30 pixels along and still on the pad, which spans x 50 .. 150, so a missing click cannot be
    // blamed on leaving it.
    MouseMove({130, 100}); // dragging
    // Switched off in mid-drag, with the button still held down.
    events->SetEnabled(false);
    EXPECT_EQ(EventSystem::current(), nullptr);
    EXPECT_EQ(DefaultControls::EnsureEventSystem(), events); // switched off, still the scene's: no second one
    EXPECT_EQ(Object::FindObjectsOfType<EventSystem>().size(), 1u);
    MouseUp({130, 100});
    // The button sits at the screen's centre and would take this click if the system were on.
    Click({400, 300});
    EXPECT_EQ(clicks, 0);

    events->SetEnabled(true);
    EXPECT_EQ(EventSystem::current(), events);
    Click({400, 300});
    EXPECT_EQ(clicks, 1);
    // The interrupted drag gets one up and one end, both at x 130. The real release, fed while the
    // system was off, adds nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"pad down -1 100", "pad begin -1 130", "pad drag -1 130", "pad up -1 130",
                                             "pad end -1 130"}));
}

TEST_F(EventSystemTest, ButtonClicksOnlyWhileInteractableAndGetsThePressedTint)
{
    Button* button = DefaultControls::CreateButton("button", root(), "Go");
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Graphic* background = button->targetGraphic.Get();

    MouseDown({400, 300});
    EXPECT_EQ(background->stateTint(), button->colors.pressedColor);
    MouseUp({400, 300});
    EXPECT_EQ(background->stateTint(), button->colors.normalColor);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    // No frame runs in between, so SetInteractable() has to change the tint at once.
    EXPECT_EQ(background->stateTint(), button->colors.disabledColor);
    Click({400, 300});
    EXPECT_EQ(clicks, 1);
    button->gameObject()->SetActive(false);
    // Made interactable again, so that the inactive object is what keeps the click away.
    button->SetInteractable(true);
    Click({400, 300});
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, AHandlerThatSwitchesTheEventSystemOffEndsTheFrameSafely)
{
    Button* button = DefaultControls::CreateButton("button", root(), "Go");
    UI::Image* pad = Box("pad", root(), {100, 100}, {100, 100});
    Record(pad);
    int clicks = 0;
    button->onClick.Add([&] {
        ++clicks;
        // Runs inside the event system's own handling of the frame, while it still holds the
        // finger's press on the pad.
        events->SetEnabled(false);
    });

    // A finger holds the pad while the mouse clicks the button in the same frames.
    Frame({Finger(SDL_FINGERDOWN, 1, {100, 100}), Mouse(SDL_MOUSEMOTION, {400, 300}),
           Mouse(SDL_MOUSEBUTTONDOWN, {400, 300})});
    // The release makes the mouse's click, which calls the handler above. The finger stays down.
    Frame({Finger(SDL_FINGERMOTION, 1, {100, 100}), Mouse(SDL_MOUSEBUTTONUP, {400, 300})});
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(events->enabled());
    EXPECT_EQ(EventSystem::current(), nullptr);
    // The finger's press was let go, without a click.
    EXPECT_EQ(log, (std::vector<std::string>{"pad down 0 100", "pad up 0 100"}));

    events->SetEnabled(true);
    Frame({Finger(SDL_FINGERUP, 1, {100, 100})});
    // Shows that the interrupted frame left no state that blocks later presses. The handler
    // switches the system off again after this click.
    Click({400, 300});
    EXPECT_EQ(clicks, 2);
}
