#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Coroutines.h"
#include "platform/engine/Task.h"
#include "platform/engine/Awaitables.h"
#include "platform/engine/TypeName.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>

namespace Engine {
class Template;
}

namespace HalvornTools::UI {

// The screen orientation a window serves.
enum class WindowOrientation : std::int32_t { Both = 0, Portrait = 1, Landscape = 2 };

// A full-screen or pop-up screen under the window root (Windows): shown exactly while its
// object is active. Showing a window with closeOthers hides every other shown window first.
class Window : public Engine::Behaviour {
public:
    bool closeOthers = true;
    WindowOrientation orientation = WindowOrientation::Both;

    // Hides the window; overrides note an answer before calling it or lift a pause after it.
    virtual void OnClosePressed();
    // The window's own object is active (its own flag, not its parents').
    virtual bool shown() const;
    virtual void SetShown(bool value);

    // The registered window of class T (or derived) fitting the orientation, else a new one
    // from the template; then shown. Throws std::logic_error when there is neither.
    template <typename T>
    static T* Show(const Engine::Template* windowTemplate);
    // The registered window of exactly class T fitting the orientation; null when none.
    template <typename T>
    static T* Get();
    // Shows the registered window of class T (or derived) after seconds of real time; runs on
    // its own, a missing window is logged when the delay ends.
    template <typename T>
    static void ShowWithDelay(float delay);
    // The same with the delay asked of the window (null when none is registered).
    template <typename T>
    static void ShowWithDelay(std::function<float(T*)> getDelay);

protected:
    Window() = default;
    Window(const Window& other) = default;

private:
    template <typename T>
    static Engine::Task<> ShowingWithDelay(std::function<float(T*)> getDelay);
};

} // namespace HalvornTools::UI

// Window::Show and the other lookups are defined with the root.
#include "HalvornTools/interface/Windows.h"
