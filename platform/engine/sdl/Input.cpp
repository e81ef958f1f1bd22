/*
 * Turns SDL events into input state that the game reads per frame: keys, buttons, typed text,
 * wheel and pointers. Feed passes events to setters that update the held state at once and raise
 * edge flags lasting one frame. BeginFrame clears those flags and advances the pointer phases, so
 * it has to run once per frame, before that frame's events are fed. A pointer that begins and ends
 * within one frame parks its end in pendingEnd, so both phases can be reported. Positions are
 * pixels from the bottom left, which makes them depend on SetScreenSize.
 */
#include "platform/engine/sdl/Input.h"

#include <algorithm>

namespace Engine {

namespace {

int Index(KeyCode key)
{
    const int i = static_cast<int>(key);
    // Usable slots run from 1 to kKeyCodeCount - 1; -1 tells callers to ignore the key, which
    // keeps it out of the arrays.
    return i > 0 && i < kKeyCodeCount ? i : -1;
}

int ButtonIndex(Uint8 sdlButton)
{
    // The order differs from SDL's, which numbers the middle button before the right one.
    switch (sdlButton) {
    case SDL_BUTTON_LEFT: return 0;
    case SDL_BUTTON_RIGHT: return 1;
    case SDL_BUTTON_MIDDLE: return 2;
    default: return -1;
    }
}

} // namespace

Input& Input::Current()
{
    static Input input;
    return input;
}

KeyCode Input::KeyCodeFromSdl(SDL_Keycode key, SDL_Scancode scancode)
{
    // Relies on the letters being consecutive in KeyCode: SDLK_c becomes A + 2. The digit and
    // function key ranges work the same way.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
    switch (key) {
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_RETURN: return KeyCode::Return;
    case SDLK_ESCAPE: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RSHIFT: return KeyCode::RightShift;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_RCTRL: return KeyCode::RightControl;
    case SDLK_LCTRL: return KeyCode::LeftControl;
    default: break;
    }
    // Layouts whose letter keys produce non-Latin characters: fall back to the key's place.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    // Scancodes place 0 after 9, unlike keycodes, so 0 cannot share this range and has its own
    // test.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha1) + (scancode - SDL_SCANCODE_1));
    if (scancode == SDL_SCANCODE_0) return KeyCode::Alpha0;
    return KeyCode::None;
}

void Input::AdvancePhase(Pointer& pointer)
{
    // The delta covers a single frame, so it restarts here before new motion is added.
    pointer.touch.deltaPosition = Vector2();
    // A finger tapped within one frame shows Began in that frame, Ended after the next BeginFrame,
    // and is removed by the one after.
    if (pointer.pendingEnd) {
        pointer.touch.phase = *pointer.pendingEnd;
        pointer.pendingEnd.reset();
    } else {
        pointer.touch.phase = TouchPhase::Stationary;
    }
}

void Input::MovePointer(Pointer& pointer, Vector2 position)
{
    // Once the end is waiting, the pointer stays where it was released.
    if (pointer.pendingEnd) return;
    const Vector2 delta = position - pointer.touch.position;
    if (delta.x == 0.0f && delta.y == 0.0f) return;
    // Several motions in a frame add up: (0, 0) to (3, 0) to (5, 1) leaves a delta of (5, 1).
    pointer.touch.deltaPosition += delta;
    pointer.touch.position = position;
    // Began outranks Moved, so a press that also moves in its first frame is still reported as a
    // start.
    if (pointer.touch.phase != TouchPhase::Began) pointer.touch.phase = TouchPhase::Moved;
}

void Input::EndPointer(Pointer& pointer, TouchPhase endPhase)
{
    if (pointer.touch.phase == TouchPhase::Ended || pointer.touch.phase == TouchPhase::Canceled) return;
    // Overwriting Began now would hide the start from the game, so the end waits for AdvancePhase.
    if (pointer.touch.phase == TouchPhase::Began) pointer.pendingEnd = endPhase;
    else pointer.touch.phase = endPhase;
}

void Input::BeginFrame()
{
    // Only the edges are cleared; held keys and buttons stay held across frames.
    keyDown_.fill(false);
    keyUp_.fill(false);
    buttonDown_.fill(false);
    buttonUp_.fill(false);
    inputString_.clear();
    mouseScrollDelta_ = Vector2::zero;

    auto finished = [](const Pointer& p) {
        return !p.pendingEnd && (p.touch.phase == TouchPhase::Ended || p.touch.phase == TouchPhase::Canceled);
    };
    // Removal must precede AdvancePhase, which would turn a finished touch back to Stationary. In
    // the other order, an end just taken from pendingEnd would also be erased before the game saw
    // it.
    std::erase_if(touches_, finished);
    for (Pointer& p : touches_) AdvancePhase(p);

    if (mousePointer_ && finished(*mousePointer_)) mousePointer_.reset();
    if (mousePointer_) AdvancePhase(*mousePointer_);
}

// Forgets held input silently: unlike CancelAll, it raises no key-up or button-up edges and gives
// pointers no final phase. The screen size is kept.
void Input::Reset()
{
    keyHeld_.fill(false);
    keyDown_.fill(false);
    keyUp_.fill(false);
    buttonHeld_.fill(false);
    buttonDown_.fill(false);
    buttonUp_.fill(false);
    mousePosition_ = Vector2();
    mousePointer_.reset();
    mouseFromTouch_ = false;
    touches_.clear();
    inputString_.clear();
}

void Input::CancelAll()
{
    // Goes through the setters so the game sees a release for each held key. Without this, a key
    // let go while another window has the focus would stay held.
    for (int i = 0; i < kKeyCodeCount; ++i)
        if (keyHeld_[i]) SetKeyState(static_cast<KeyCode>(i), false);
    for (int b = 0; b < kMouseButtonCount; ++b)
        if (buttonHeld_[b]) SetButtonState(b, false);
    for (Pointer& p : touches_) EndPointer(p, TouchPhase::Canceled);
    if (mousePointer_) EndPointer(*mousePointer_, TouchPhase::Canceled);
}

void Input::SetScreenSize(int width, int height)
{
    screenWidth_ = std::max(0, width);
    screenHeight_ = std::max(0, height);
}

Vector2 Input::FingerPixels(float x, float y) const
{
    // SDL gives finger positions as fractions with y downwards: (0.25, 0.25) on an 800 by 600
    // screen becomes (200, 450).
    return Vector2(x * static_cast<float>(screenWidth_), (1.0f - y) * static_cast<float>(screenHeight_));
}

Vector2 Input::WindowPixels(int x, int y) const
{
    // Window y counts down from the top, so y 10 on a screen 600 high becomes 590.
    return Vector2(static_cast<float>(x), static_cast<float>(screenHeight_ - y));
}

int Input::FreeFingerId() const
{
    // The lowest id not held by a touch still reported this frame.
    for (int id = 0;; ++id) {
        // With ids 0 and 2 taken, the next finger gets 1. The loop ends because the list is
        // finite.
        const bool used = std::any_of(touches_.begin(), touches_.end(),
                                      [id](const Pointer& p) { return p.touch.fingerId == id; });
        if (!used) return id;
    }
}

void Input::SetKeyState(KeyCode key, bool down)
{
    const int i = Index(key);
    if (i < 0) return;
    if (down) {
        // The edge is raised only on a real change. A press and release within one frame leave
        // both edges set and the key not held.
        if (!keyHeld_[i]) keyDown_[i] = true;
        keyHeld_[i] = true;
    } else {
        if (keyHeld_[i]) keyUp_[i] = true;
        keyHeld_[i] = false;
    }
}

void Input::SetButtonState(int button, bool down)
{
    // Also drops the -1 that ButtonIndex returns for other buttons.
    if (button < 0 || button >= kMouseButtonCount) return;
    if (down) {
        if (!buttonHeld_[button]) buttonDown_[button] = true;
        buttonHeld_[button] = true;
    } else {
        if (buttonHeld_[button]) buttonUp_[button] = true;
        buttonHeld_[button] = false;
    }
    if (button != 0) return;
    // The left button drives the mouse pointer.
    if (down) {
        // A press in the same frame as the previous release starts a new pointer in the old one's
        // place.
        if (!mousePointer_ || mousePointer_->touch.phase == TouchPhase::Ended
            || mousePointer_->touch.phase == TouchPhase::Canceled) {
            Pointer p;
            p.touch.fingerId = kMousePointerId;
            p.touch.position = mousePosition_;
            p.touch.phase = TouchPhase::Began;
            mousePointer_ = p;
        }
    } else if (mousePointer_) {
        EndPointer(*mousePointer_, TouchPhase::Ended);
    }
}

void Input::SetMousePosition(Vector2 bottomLeftPixels)
{
    // Tracked even with no button down, because the next press starts its pointer from here.
    mousePosition_ = bottomLeftPixels;
    if (mousePointer_) MovePointer(*mousePointer_, bottomLeftPixels);
}

void Input::Feed(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const bool down = event.type == SDL_KEYDOWN;
        const KeyCode key = KeyCodeFromSdl(event.key.keysym.sym, event.key.keysym.scancode);
        // These keys produce no text event, so their characters are added here. This happens
        // before the repeat check, so holding Backspace keeps deleting.
        if (down && key == KeyCode::Backspace) inputString_ += '\b';
        // The keypad's Enter is tested by its SDL code because KeyCodeFromSdl has no entry for it.
        if (down && (key == KeyCode::Return || event.key.keysym.sym == SDLK_KP_ENTER)) inputString_ += '\n';
        // Auto-repeat is not a new press; after CancelAll it would otherwise make a key still held
        // down count as pressed again.
        if (!(down && event.key.repeat)) SetKeyState(key, down);
        break;
    }
    case SDL_TEXTINPUT:
        inputString_ += event.text.text;
        break;
    case SDL_MOUSEMOTION:
        // SDL also sends mouse events made from touches. The flag lets MousePointer hide those, so
        // Pointers does not list one finger twice.
        mouseFromTouch_ = event.motion.which == SDL_TOUCH_MOUSEID;
        SetMousePosition(WindowPixels(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        mouseFromTouch_ = event.button.which == SDL_TOUCH_MOUSEID;
        // The position goes first, so a pointer begun by this press starts where the click
        // happened.
        SetMousePosition(WindowPixels(event.button.x, event.button.y));
        SetButtonState(ButtonIndex(event.button.button), event.type == SDL_MOUSEBUTTONDOWN);
        break;
    case SDL_MOUSEWHEEL: {
        // A flipped wheel reports reversed values; the sign turns them back.
        const float sign = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        mouseScrollDelta_ += Vector2(event.wheel.preciseX, event.wheel.preciseY) * sign;
        break;
    }
    case SDL_FINGERDOWN: {
        Pointer p;
        // The finger id is kept together with its device, and both must match later events.
        p.sdlId = event.tfinger.fingerId;
        p.sdlDevice = event.tfinger.touchId;
        p.touch.fingerId = FreeFingerId();
        p.touch.position = FingerPixels(event.tfinger.x, event.tfinger.y);
        p.touch.phase = TouchPhase::Began;
        touches_.push_back(p);
        break;
    }
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
        // Finished touches stay listed until BeginFrame, so they are passed over in case SDL has
        // reused the id for a new finger.
        auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Pointer& p) {
            return p.sdlId == event.tfinger.fingerId && p.sdlDevice == event.tfinger.touchId
                && !p.pendingEnd && p.touch.phase != TouchPhase::Ended && p.touch.phase != TouchPhase::Canceled;
        });
        if (it == touches_.end()) break; // a finger that went down before we listened
        // The final position is applied before the end, since MovePointer would replace an Ended
        // phase with Moved or ignore a pointer whose end is waiting.
        MovePointer(*it, FingerPixels(event.tfinger.x, event.tfinger.y));
        if (event.type == SDL_FINGERUP) EndPointer(*it, TouchPhase::Ended);
        break;
    }
    // SDL sends SIZE_CHANGED for resizes made by the program as well as by the user.
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            SetScreenSize(event.window.data1, event.window.data2);
        else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
            CancelAll();
        break;
    case SDL_APP_WILLENTERBACKGROUND:
        CancelAll();
        break;
    default:
        break;
    }
}

bool Input::GetKey(KeyCode key) const
{
    const int i = Index(key);
    return i >= 0 && keyHeld_[i];
}

bool Input::GetKeyDown(KeyCode key) const
{
    const int i = Index(key);
    return i >= 0 && keyDown_[i];
}

bool Input::GetKeyUp(KeyCode key) const
{
    const int i = Index(key);
    return i >= 0 && keyUp_[i];
}

bool Input::anyKey() const
{
    return std::find(keyHeld_.begin(), keyHeld_.end(), true) != keyHeld_.end()
        || std::find(buttonHeld_.begin(), buttonHeld_.end(), true) != buttonHeld_.end();
}

bool Input::anyKeyDown() const
{
    return std::find(keyDown_.begin(), keyDown_.end(), true) != keyDown_.end()
        || std::find(buttonDown_.begin(), buttonDown_.end(), true) != buttonDown_.end();
}

bool Input::GetMouseButton(int button) const
{
    return button >= 0 && button < kMouseButtonCount && buttonHeld_[button];
}

bool Input::GetMouseButtonDown(int button) const
{
    return button >= 0 && button < kMouseButtonCount && buttonDown_[button];
}

bool Input::GetMouseButtonUp(int button) const
{
    return button >= 0 && button < kMouseButtonCount && buttonUp_[button];
}

Touch Input::GetTouch(int index) const
{
    // An index out of range gives a default Touch, so a stale index does not read past the list.
    if (index < 0 || index >= touchCount()) return Touch{};
    return touches_[static_cast<std::size_t>(index)].touch;
}

std::vector<Touch> Input::touches() const
{
    std::vector<Touch> result;
    result.reserve(touches_.size());
    for (const Pointer& p : touches_) result.push_back(p.touch);
    return result;
}

bool Input::touchSupported() const
{
    // An override wins in both directions, so false hides a touch device that is present.
    if (touchSupportedOverride_) return *touchSupportedOverride_;
    return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_GetNumTouchDevices() > 0;
}

std::optional<Touch> Input::MousePointer() const
{
    if (!mousePointer_ || mouseFromTouch_) return std::nullopt;
    return mousePointer_->touch;
}

std::vector<Touch> Input::Pointers() const
{
    // Touches come first and the mouse last, so the mouse does not shift the touch indices.
    std::vector<Touch> result = touches();
    if (auto mouse = MousePointer()) result.push_back(*mouse);
    return result;
}

} // namespace Engine
