#pragma once

#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/sdl/KeyCode.h"
#include "platform/engine/sdl/Touch.h"

#include <SDL.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Keyboard, mouse and touch state of the current frame, built from SDL events.
// Positions are pixels with the origin at the bottom left of the window.
//
// Frame protocol: BeginFrame() starts a frame (the edges "pressed / released this frame"
// are cleared and touch phases advance), then the frame's events are fed in. The window's
// PollEvents does both; tests call them directly.
class Input {
public:
    static constexpr int kMousePointerId = -1;
    static constexpr int kMouseButtonCount = 3; // 0 left, 1 right, 2 middle

    // The process-wide input the frame loop feeds.
    static Input& Current();

    void BeginFrame();
    void Feed(const SDL_Event& event);
    // Everything released, no touches, no text: the state of a fresh Input.
    void Reset();
    // Releases held keys and buttons (reported as released this frame) and cancels every
    // touch, as when the window loses focus or the app goes to the background.
    void CancelAll();

    // Needed to turn SDL's top-left window coordinates and normalized finger positions
    // into bottom-left pixels.
    void SetScreenSize(int width, int height);
    int screenWidth() const { return screenWidth_; }
    int screenHeight() const { return screenHeight_; }

    bool GetKey(KeyCode key) const;
    bool GetKeyDown(KeyCode key) const;
    bool GetKeyUp(KeyCode key) const;
    bool anyKey() const;
    bool anyKeyDown() const;

    Vector3 mousePosition() const { return Vector3(mousePosition_.x, mousePosition_.y, 0.0f); }
    void SetMousePosition(Vector2 bottomLeftPixels);
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    // Wheel movement this frame: y > 0 away from the user (up), x > 0 to the right.
    Vector2 mouseScrollDelta() const { return mouseScrollDelta_; }

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // The touch at index (0 .. touchCount-1); a default touch outside that range.
    Touch GetTouch(int index) const;
    std::vector<Touch> touches() const;
    // Whether the machine has a touch device; overridable for tests.
    bool touchSupported() const;
    void SetTouchSupported(std::optional<bool> supported) { touchSupportedOverride_ = supported; }

    // The mouse as pointer -1 while its left button is down or was released this frame;
    // none while it is up, or when the mouse only echoes a finger.
    std::optional<Touch> MousePointer() const;
    // The fingers, then the mouse pointer when there is one.
    std::vector<Touch> Pointers() const;

    // Text typed this frame (UTF-8); backspace adds '\b' and return adds '\n'.
    const std::string& inputString() const { return inputString_; }

    // SDL key to our key code; None for keys outside the set.
    static KeyCode KeyCodeFromSdl(SDL_Keycode key, SDL_Scancode scancode);

private:
    struct Pointer {
        Touch touch;
        SDL_FingerID sdlId = 0;
        SDL_TouchID sdlDevice = 0;
        // Lifted (or cancelled) in the frame it began: reported as Began now, ended next frame.
        std::optional<TouchPhase> pendingEnd;
    };

    static void AdvancePhase(Pointer& pointer);
    static void MovePointer(Pointer& pointer, Vector2 position);
    static void EndPointer(Pointer& pointer, TouchPhase endPhase);
    Vector2 FingerPixels(float x, float y) const;
    Vector2 WindowPixels(int x, int y) const;
    int FreeFingerId() const;
    void SetKeyState(KeyCode key, bool down);
    void SetButtonState(int button, bool down);

    std::array<bool, kKeyCodeCount> keyHeld_{};
    std::array<bool, kKeyCodeCount> keyDown_{};
    std::array<bool, kKeyCodeCount> keyUp_{};
    std::array<bool, kMouseButtonCount> buttonHeld_{};
    std::array<bool, kMouseButtonCount> buttonDown_{};
    std::array<bool, kMouseButtonCount> buttonUp_{};
    Vector2 mousePosition_;
    Vector2 mouseScrollDelta_;
    std::optional<Pointer> mousePointer_;
    bool mouseFromTouch_ = false;
    std::vector<Pointer> touches_;
    std::string inputString_;
    int screenWidth_ = 0;
    int screenHeight_ = 0;
    std::optional<bool> touchSupportedOverride_;
};

} // namespace Engine
