/*
 * Keeps the list of windows under one root object and answers which fits the screen, whether one
 * is shown and whether input may pass. Awake gathers the windows, and LateUpdate samples the shown
 * state to drive both the back object and the input gate. Lookups go through Root, which throws
 * when there is no root, while CloseAllBut then just returns.
 */
#include "HalvornTools/interface/Windows.h"

#include "HalvornTools/interface/FillParentRect.h"
#include "HalvornTools/interface/Window.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/ui/RectTransform.h"

namespace HalvornTools::UI {

Windows& Windows::Root()
{
    Windows* root = instance().Get();
    if (!root) throw std::logic_error("No window root (Windows) in the scene");
    return *root;
}

WindowOrientation Windows::screenOrientation()
{
    const auto o = Engine::Screen::orientation();
    const bool portrait = o == Engine::ScreenOrientation::Portrait || o == Engine::ScreenOrientation::PortraitUpsideDown;
    // Both landscape directions land here, as does any other value that is not portrait.
    return portrait ? WindowOrientation::Portrait : WindowOrientation::Landscape;
}

bool Windows::OrientationOk(const Window& window)
{
    return window.orientation == WindowOrientation::Both || window.orientation == screenOrientation();
}

Window* Windows::Get(const std::string& name)
{
    for (const auto& ref : Root().windows) {
        Window* window = ref.Get();
        if (window && window->gameObject()->name() == name && OrientationOk(*window)) return window;
    }
    return nullptr;
}

bool Windows::anyShown()
{
    for (const auto& ref : Root().windows)
        if (Window* window = ref.Get(); window && window->shown()) return true;
    return false;
}

void Windows::CloseAll() { CloseAllBut(nullptr); }

void Windows::CloseAllBut(const Window* exception)
{
    Windows* root = instance().Get();
    if (!root) return;
    // A copy: hiding may make windows (or change the list) in overrides.
    const auto windows = root->windows;
    for (const auto& ref : windows) {
        Window* window = ref.Get();
        // Windows already hidden are skipped, so their SetShown overrides do not run again.
        if (window && window != exception && window->shown()) window->SetShown(false);
    }
}

// Both conditions are needed because the flag is refreshed only in LateUpdate: opening a window
// blocks at once through anyShown, while closing the last one during Update keeps input blocked
// until that frame's LateUpdate.
bool Windows::inputNotBlocked() { return nothingShownAfterLoop_ && !anyShown(); }

bool Windows::backShown() const { return anyShown(); }

void Windows::ShowBack(bool show)
{
    if (Engine::GameObject* back = backParent.Get()) back->SetActive(show);
}

void Windows::Awake()
{
    ComponentHasInstance<Windows>::Awake();
    // A new root starts blocked until its first after-frame step.
    nothingShownAfterLoop_ = false;
    if (fillParentRect) FillParentRect::Fill(Engine::UI::RectTransform::Of(gameObject()));
    for (Window* window : GetComponentsInChildren<Window>(true)) windows.emplace_back(window);
}

void Windows::LateUpdate()
{
    nothingShownAfterLoop_ = !anyShown();
    ShowBack(backShown());
}

} // namespace HalvornTools::UI
