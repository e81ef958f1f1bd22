/*
 * Feeds hand-built SDL events to the input state and checks what it then reports for keys, mouse,
 * touches and typed text. Three small builders make the events, and the fixture sets an 800 by 600
 * screen and begins a frame before a test body runs. The tests follow one rhythm: feed, assert,
 * then call BeginFrame, which drops one-frame edges and finished touches while held keys and
 * fingers stay. The last test takes the longer path through SDL's own queue, where a headless
 * window's PollEvents begins the frame and does the feeding.
 */
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/Window.h"

#include "SdlFixture.h"

#include <gtest/gtest.h>

#include <vector>

using Engine::Input;
using Engine::KeyCode;
using Engine::Touch;
using Engine::TouchPhase;
using Engine::Vector2;

namespace {

// Sets both the keycode and the scancode, because the mapping to KeyCode takes the two together.
// The event is zeroed first, so fields not set here, such as the modifiers, read as zero.
SDL_Event Key(Uint32 type, SDL_Keycode key, bool repeat = false)
{
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL_Event is a union, and motion and button events keep their coordinates in different members,
// so the type decides which one is filled. Coordinates are SDL's, with y counted down from the
// top. Passing SDL_TOUCH_MOUSEID as which marks an event SDL made up from a touch.
SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0)
{
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = button;
        e.button.which = which;
    }
    return e;
}

// x and y are fractions of the window from 0 to 1, not pixels. The touch device is the same for
// every finger made here, so fingers differ only by id.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y)
{
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class InputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Positions depend on this size: finger x is multiplied by the width, and y is flipped
        // against the height. Without it the expected pixels below would not come out.
        input.SetScreenSize(800, 600);
        input.BeginFrame();
    }
    Input input;
};

} // namespace

TEST_F(InputTest, KeysReportDownHeldAndUpPerFrame)
{
    input.Feed(Key(SDL_KEYDOWN, SDLK_p));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::P));
    EXPECT_TRUE(input.GetKey(KeyCode::P));
    EXPECT_FALSE(input.GetKeyUp(KeyCode::P));

    input.BeginFrame();
    input.Feed(Key(SDL_KEYDOWN, SDLK_p, true)); // auto-repeat is no new press
    EXPECT_FALSE(input.GetKeyDown(KeyCode::P));
    EXPECT_TRUE(input.GetKey(KeyCode::P));

    input.BeginFrame();
    input.Feed(Key(SDL_KEYUP, SDLK_p));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::P));
    EXPECT_FALSE(input.GetKey(KeyCode::P));

    // The up edge lasts a single frame, so it is gone here although no further event arrived.
    input.BeginFrame();
    EXPECT_FALSE(input.GetKeyUp(KeyCode::P));

    // Pressed and released within one frame: both edges show, the key is not held.
    input.Feed(Key(SDL_KEYDOWN, SDLK_SPACE));
    input.Feed(Key(SDL_KEYUP, SDLK_SPACE));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(input.GetKey(KeyCode::Space));
}

TEST(InputKeyCodeTest, SdlKeysMapToKeyCodes)
{
    // Caps Lock stands for the keys without a counterpart: they must map to None and not to some
    // neighbouring value.
    const std::pair<SDL_Keycode, KeyCode> cases[] = {
        {SDLK_a, KeyCode::A},          {SDLK_z, KeyCode::Z},          {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},     {SDLK_UP, KeyCode::UpArrow},   {SDLK_LEFT, KeyCode::LeftArrow},
        {SDLK_SPACE, KeyCode::Space},  {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_RETURN, KeyCode::Return},
        {SDLK_BACKSPACE, KeyCode::Backspace}, {SDLK_TAB, KeyCode::Tab}, {SDLK_LSHIFT, KeyCode::LeftShift},
        {SDLK_RCTRL, KeyCode::RightControl},  {SDLK_F1, KeyCode::F1},  {SDLK_F12, KeyCode::F12},
        {SDLK_CAPSLOCK, KeyCode::None},
    };
    for (const auto& [sdl, key] : cases)
        EXPECT_EQ(Input::KeyCodeFromSdl(sdl, SDL_GetScancodeFromKey(sdl)), key) << SDL_GetKeyName(sdl);
    // Values game data stores.
    EXPECT_EQ(static_cast<int>(KeyCode::Space), 32);
    // The values equal the ASCII codes, with a letter using its lower-case form: 'p' is 112, while
    // 'P' would be 80. Renumbering the enum would change the meaning of stored data.
    EXPECT_EQ(static_cast<int>(KeyCode::P), 112);
    // A letter key of a non-Latin layout is known by its place.
    EXPECT_EQ(Input::KeyCodeFromSdl(0x0444 /* Cyrillic ef */, SDL_SCANCODE_A), KeyCode::A);
}

TEST_F(InputTest, MousePositionHasItsOriginAtTheBottomLeft)
{
    // The flip is height minus y, so y 100 becomes 500. It is not height minus 1 minus y: SDL's y
    // 0 gives 600, the full height.
    const struct {
        int x, y;
        Vector2 expected;
    } cases[] = {{0, 0, {0, 600}}, {0, 600, {0, 0}}, {799, 100, {799, 500}}, {400, 300, {400, 300}}};
    for (const auto& c : cases) {
        input.Feed(Mouse(SDL_MOUSEMOTION, c.x, c.y));
        EXPECT_EQ(Vector2(input.mousePosition()), c.expected) << c.x << "," << c.y;
    }
}

TEST_F(InputTest, MouseButtonsAndTheMouseAsPointerMinusOne)
{
    // A mouse that merely exists is no pointer; there is one only from a left press until the
    // frame of its release.
    EXPECT_FALSE(input.MousePointer());
    input.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 100, 500));
    EXPECT_TRUE(input.GetMouseButtonDown(0));
    EXPECT_TRUE(input.GetMouseButton(0));
    auto pointer = input.MousePointer();
    ASSERT_TRUE(pointer);
    EXPECT_EQ(pointer->fingerId, Input::kMousePointerId);
    EXPECT_EQ(pointer->phase, TouchPhase::Began);
    EXPECT_EQ(pointer->position, Vector2(100, 100));

    input.BeginFrame();
    EXPECT_FALSE(input.GetMouseButtonDown(0));
    EXPECT_EQ(input.MousePointer()->phase, TouchPhase::Stationary);

    input.BeginFrame();
    // SDL's y falls from 500 to 490, which is upward on screen, so the delta is +10 in y as well
    // as in x.
    input.Feed(Mouse(SDL_MOUSEMOTION, 110, 490));
    pointer = input.MousePointer();
    EXPECT_EQ(pointer->phase, TouchPhase::Moved);
    EXPECT_EQ(pointer->deltaPosition, Vector2(10, 10));

    // The released pointer stays for the rest of this frame as Ended, so code that looks once a
    // frame still sees the lift. The next BeginFrame removes it.
    input.BeginFrame();
    input.Feed(Mouse(SDL_MOUSEBUTTONUP, 110, 490));
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_EQ(input.MousePointer()->phase, TouchPhase::Ended);

    input.BeginFrame();
    EXPECT_FALSE(input.MousePointer());
    EXPECT_FALSE(input.GetMouseButtonUp(0));

    // The right button is a button but no pointer.
    input.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT));
    // Button indexes are not SDL's numbers: SDL_BUTTON_RIGHT is 3 but is asked for as 1, and left
    // is 0.
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.MousePointer());
}

TEST_F(InputTest, TouchPhasesFollowFingerEvents)
{
    // Normalized finger positions, y from the top: (0.25, 0.25) is (200, 450) bottom-left.
    input.Feed(Finger(SDL_FINGERDOWN, 77, 0.25f, 0.25f));
    ASSERT_EQ(input.touchCount(), 1);
    Touch t = input.GetTouch(0);
    // SDL's finger id 77 is not passed on; the first finger down gets the small id 0.
    EXPECT_EQ(t.fingerId, 0);
    EXPECT_EQ(t.phase, TouchPhase::Began);
    EXPECT_EQ(t.position, Vector2(200, 450));

    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);

    input.BeginFrame();
    // The first event moves the finger to (400, 300), a delta of (200, -150), and the second to
    // (400, 450), a delta of (0, 150). The sum is (200, 0); keeping only the last delta would give
    // (0, 150).
    input.Feed(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.5f));
    input.Feed(Finger(SDL_FINGERMOTION, 77, 0.5f, 0.25f));
    t = input.GetTouch(0);
    EXPECT_EQ(t.phase, TouchPhase::Moved);
    EXPECT_EQ(t.position, Vector2(400, 450));
    EXPECT_EQ(t.deltaPosition, Vector2(200, 0)); // summed over the frame's events

    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vector2(0, 0));
    // This finger went down in an earlier frame, so its lift shows at once, unlike a tap that
    // starts and ends within one frame.
    input.Feed(Finger(SDL_FINGERUP, 77, 0.5f, 0.25f));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

// Both events arrive before the first query, and a touch has only one phase at a time. Began is
// therefore shown first and the lift is held back until the next BeginFrame; showing Ended at once
// would hide the press from code that waits for Began.
TEST_F(InputTest, ATapWithinOneFrameShowsBeganThenEnded)
{
    input.Feed(Finger(SDL_FINGERDOWN, 5, 0.1f, 0.1f));
    input.Feed(Finger(SDL_FINGERUP, 5, 0.1f, 0.1f));
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.BeginFrame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, FingerIdsAreTheLowestFreeAndSurviveOthersLifting)
{
    input.Feed(Finger(SDL_FINGERDOWN, 1000, 0.1f, 0.1f));
    input.Feed(Finger(SDL_FINGERDOWN, 2000, 0.2f, 0.2f));
    input.BeginFrame();
    input.Feed(Finger(SDL_FINGERUP, 1000, 0.1f, 0.1f));
    // Finger 0 is still reported (Ended) this frame, so a new finger must not take its id yet.
    input.Feed(Finger(SDL_FINGERDOWN, 3000, 0.3f, 0.3f));
    std::vector<int> ids;
    for (const Touch& t : input.touches()) ids.push_back(t.fingerId);
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2}));
    input.BeginFrame();
    input.Feed(Finger(SDL_FINGERDOWN, 4000, 0.4f, 0.4f));
    ids.clear();
    for (const Touch& t : input.touches()) ids.push_back(t.fingerId);
    // Id 0 became free when BeginFrame dropped the ended touch, so the new finger takes it, yet it
    // stands last because touches keep their order of arrival. A fingerId is therefore no index
    // into the list.
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 0}));
    // Out of range asks give a default touch, not undefined behaviour.
    EXPECT_EQ(input.GetTouch(99).fingerId, 0);
    // Zero is also a real finger's id, so callers must compare the index with touchCount and not
    // judge by the returned id.
    EXPECT_EQ(input.GetTouch(-1).fingerId, 0);
}

// SDL can send a mouse event for a touch as well. Counting both would turn one finger into two
// pointers, so the echo updates mouse position and button but adds nothing to Pointers.
TEST_F(InputTest, MouseEchoingAFingerIsNoSecondPointer)
{
    input.Feed(Finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
    input.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 400, 300, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    // The mouse position follows the finger, but the pointers are the finger alone.
    EXPECT_EQ(Vector2(input.mousePosition()), Vector2(400, 300));
    EXPECT_TRUE(input.GetMouseButton(0));
    const auto pointers = input.Pointers();
    ASSERT_EQ(pointers.size(), 1u);
    EXPECT_EQ(pointers[0].fingerId, 0);

    // A separate Input without touches shows the other side: a real mouse press is listed as a
    // pointer with id -1. SDL's y 590 becomes 600 - 590 = 10.
    Input desktop;
    desktop.SetScreenSize(800, 600);
    desktop.Feed(Mouse(SDL_MOUSEBUTTONDOWN, 10, 590));
    const auto mouseOnly = desktop.Pointers();
    ASSERT_EQ(mouseOnly.size(), 1u);
    EXPECT_EQ(mouseOnly[0].fingerId, -1);
    EXPECT_EQ(mouseOnly[0].position, Vector2(10, 10));
}

TEST_F(InputTest, LosingFocusReleasesKeysAndCancelsTouches)
{
    input.Feed(Key(SDL_KEYDOWN, SDLK_w));
    input.Feed(Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f));
    // Moves key and touch past their first frame, so the release and cancel below can come only
    // from the focus event.
    input.BeginFrame();
    // Key-up and finger-up events may never reach a window without focus, so the loss itself must
    // end what is held. The key gets a normal up edge; the touch reads Canceled rather than Ended,
    // which lets callers tell it from a real lift.
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    input.Feed(focus);
    EXPECT_FALSE(input.GetKey(KeyCode::W));
    EXPECT_TRUE(input.GetKeyUp(KeyCode::W));
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    input.BeginFrame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(InputTest, TextTypedThisFrame)
{
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "hé");
    input.Feed(text);
    // SDL sends backspace as a key and not as text, so it is added as '\b' in order of arrival.
    // Unlike GetKeyDown, this counts auto-repeat: one press and one repeat give two.
    input.Feed(Key(SDL_KEYDOWN, SDLK_BACKSPACE));
    input.Feed(Key(SDL_KEYDOWN, SDLK_BACKSPACE, true)); // held backspace keeps deleting
    EXPECT_EQ(input.inputString(), "hé\b\b");
    input.BeginFrame();
    EXPECT_EQ(input.inputString(), "");
}

// Goes through a real window and SDL's event queue, hence the shared SDL fixture in place of
// InputTest.
class InputWindowTest : public SdlTest {};

TEST_F(InputWindowTest, PollEventsStartsTheFrameAndFeedsQueuedEvents)
{
    Engine::Window window(Engine::WindowOptions{.width = 320, .height = 200, .headless = true});
    Input& input = Input::Current();
    // Polling once before pushing anything gives events already queued a frame of their own, apart
    // from the ones tested.
    ASSERT_TRUE(window.PollEvents(input));

    SDL_Event down = Key(SDL_KEYDOWN, SDLK_ESCAPE);
    // SDL copies the event into its queue, so a local variable is enough.
    SDL_PushEvent(&down);
    SDL_Event move = Mouse(SDL_MOUSEMOTION, 20, 50);
    SDL_PushEvent(&move);
    ASSERT_TRUE(window.PollEvents(input));
    EXPECT_TRUE(input.GetKeyDown(KeyCode::Escape));
    // The window is 200 high, so y 50 becomes 150. The test sets no screen size itself; it reaches
    // the input by way of the window.
    EXPECT_EQ(Vector2(input.mousePosition()), Vector2(20, 150));
    EXPECT_EQ(input.screenHeight(), 200);

    // No event is queued for the key now, so the new frame clears the down edge while the key
    // stays held.
    ASSERT_TRUE(window.PollEvents(input));
    EXPECT_FALSE(input.GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(input.GetKey(KeyCode::Escape));

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // A quit request shows twice: PollEvents returns false, which can end a main loop, and the
    // window keeps a flag that can be read afterwards.
    EXPECT_FALSE(window.PollEvents(input));
    EXPECT_TRUE(window.quitRequested());
}
