#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "HalvornTools/interface/Window.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Template.h"
#include "platform/engine/TypeName.h"

#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

namespace HalvornTools::UI {

// The window root: knows every window under it (found when it is created, or made later from
// templates), finds them by class or object name for the screen's orientation, hides the others
// when one is shown, keeps a shared backdrop on while any window is shown and tells the game
// whether input should reach the world.
//
// The list holds handles: a window destroyed since is skipped by every lookup.
class Windows : public ComponentHasInstance<Windows> {
public:
    std::vector<Engine::Ref<Window>> windows;
    bool fillParentRect = true;
    Engine::Ref<Engine::GameObject> backParent;

    // See Window::Show and Window::Get: the first registered window of class T (exactly, or a
    // derived class with inheritance) whose orientation fits; else, with a template, a new copy
    // under the root, registered and returned as the template made it (shown or not). Throws
    // std::logic_error without a root, or when the template's root carries no T.
    template <typename T>
    static T* Get(const Engine::Template* windowTemplate, bool inheritance);
    // The first registered window with this object name whose orientation fits.
    static Window* Get(const std::string& name);
    // Some registered window is shown.
    static bool anyShown();
    static void CloseAll();
    // Hides every shown registered window except exception; nothing without a root.
    static void CloseAllBut(const Window* exception);
    // No window was shown at the end of the last frame, and none is shown now.
    static bool inputNotBlocked();
    static bool nothingShownAfterLoop() { return nothingShownAfterLoop_; }

    static WindowOrientation screenOrientation();
    static bool OrientationOk(const Window& window);

    virtual bool backShown() const;
    virtual void ShowBack(bool show);

    void Awake() override;
    // The after-frame step: runs after every other script's.
    void LateUpdate() override;
    int ExecutionOrder() const override { return 10000; }

private:
    static Windows& Root();

    static inline bool nothingShownAfterLoop_ = false;
};

template <typename T>
T* Windows::Get(const Engine::Template* windowTemplate, bool inheritance)
{
    Windows& root = Root();
    for (const auto& ref : root.windows) {
        Window* window = ref.Get();
        if (!window || !OrientationOk(*window)) continue;
        if (inheritance) {
            if (auto* match = dynamic_cast<T*>(window)) return match;
        } else if (typeid(*window) == typeid(T)) {
            return static_cast<T*>(window);
        }
    }
    if (!windowTemplate) return nullptr;
    Engine::GameObject* copy = windowTemplate->Instantiate(root.transform());
    if (!copy) throw std::logic_error("Window template " + windowTemplate->name() + " could not be built");
    T* made = copy->GetComponent<T>();
    if (!made) {
        Engine::Object::DestroyImmediate(copy);
        throw std::logic_error("Window template " + windowTemplate->name() + " has no " +
                               Engine::ShortTypeName(typeid(T)) + " on its root");
    }
    root.windows.emplace_back(made);
    return made;
}

} // namespace HalvornTools::UI

namespace HalvornTools::UI {

template <typename T>
T* Window::Show(const Engine::Template* windowTemplate)
{
    T* window = Windows::Get<T>(windowTemplate, true);
    if (!window)
        throw std::logic_error("No window " + Engine::ShortTypeName(typeid(T)) +
                               " under the window root and no template to make one");
    window->SetShown(true);
    return window;
}

template <typename T>
T* Window::Get()
{
    return Windows::Get<T>(nullptr, false);
}

template <typename T>
void Window::ShowWithDelay(float delay)
{
    ShowWithDelay<T>(std::function<float(T*)>([delay](T*) { return delay; }));
}

template <typename T>
void Window::ShowWithDelay(std::function<float(T*)> getDelay)
{
    Engine::Coroutines::Start(ShowingWithDelay<T>(std::move(getDelay)));
}

template <typename T>
Engine::Task<> Window::ShowingWithDelay(std::function<float(T*)> getDelay)
{
    Engine::Ref<T> window(Windows::Get<T>(nullptr, true));
    const float delay = getDelay ? getDelay(window.Get()) : 0.0f;
    co_await Engine::WaitForSecondsRealtime(delay);
    T* found = window.Get();
    if (!found) throw std::logic_error("No window " + Engine::ShortTypeName(typeid(T)) + " to show after the delay");
    found->SetShown(true);
}

} // namespace HalvornTools::UI
