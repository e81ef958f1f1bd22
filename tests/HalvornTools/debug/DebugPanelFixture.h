#pragma once

#include "HalvornTools/CoreFixture.h"
#include "HalvornTools/debug/DebugPanel.h"
#include "HalvornTools/debug/DebugPanelSettings.h"
#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"
#include "platform/engine/sdl/Input.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/Template.h"

#include <SDL.h>

#include <optional>
#include <string>
#include <vector>

namespace Tests {

// An item whose place and priority its template sets.
class TestItem : public HalvornTools::DebugTools::DebugPanelItemView {
public:
    std::string tabName;
    std::optional<std::string> moduleName;
    float priority = 0;
    static inline std::vector<std::string> awakened; // OnDebugPanelAwake calls, by object name

    HalvornTools::DebugTools::DebugPanelPlace whereToShow() const override { return {tabName, moduleName}; }
    float sortPriority() const override { return priority; }
    void OnDebugPanelAwake() override { awakened.push_back(name()); }
};

// The ready-made panel on a 1000 x 800 screen without a window, the mouse fed as SDL events.
class DebugPanelFixture : public CoreFixture {
protected:
    static constexpr int kWidth = 1000;
    static constexpr int kHeight = 800;

    DebugPanelFixture()
    {
        Engine::Screen::ResetForTests();
        Engine::Screen::SetSizeWithoutWindow(kWidth, kHeight);
        input().Reset();
        input().SetScreenSize(kWidth, kHeight);
        input().BeginFrame();
        HalvornTools::DebugTools::DebugPanelSettings::ResetInstance();
        TestItem::awakened.clear();
    }
    ~DebugPanelFixture() override
    {
        HalvornTools::DebugTools::DebugPanelSettings::ResetInstance();
        for (const std::string& name : registered_) Engine::Templates::Unregister(name);
        input().Reset();
        Engine::Screen::ResetForTests();
    }

    static Engine::Input& input() { return Engine::Input::Current(); }
    static HalvornTools::DebugTools::DebugPanelSettings& settings()
    {
        return HalvornTools::DebugTools::DebugPanelSettings::instance();
    }

    // Registers an item template and lists it in the panel's settings.
    void AddItem(const std::string& name, const std::string& tab, std::optional<std::string> module, float priority = 0)
    {
        Engine::Templates::Register(name, [tab, module, priority](Engine::GameObject& root) {
            auto* item = root.AddComponent<TestItem>();
            item->tabName = tab;
            item->moduleName = module;
            item->priority = priority;
        });
        registered_.push_back(name);
        settings().itemViews.push_back(name);
    }

    HalvornTools::DebugTools::DebugPanel& CreatePanel()
    {
        panel_ = HalvornTools::DebugTools::DebugPanel::CreateInScene();
        return *panel_;
    }

    // One frame of dt seconds; the mouse edges of the frame before are cleared first.
    void Frame(float dt = 0.1f)
    {
        Step(dt);
        input().BeginFrame();
    }

    // Presses and releases the left button at (x, y) pixels from the bottom left, in one frame.
    void Tap(float x, float y, float dt = 0.1f)
    {
        input().Feed(MouseButton(SDL_MOUSEBUTTONDOWN, x, y));
        input().Feed(MouseButton(SDL_MOUSEBUTTONUP, x, y));
        Frame(dt);
    }
    void CornerTap(float dt = 0.1f) { Tap(10, kHeight - 10, dt); }

    static SDL_Event MouseButton(Uint32 type, float x, float y)
    {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(x);
        event.button.y = static_cast<int>(kHeight - y);
        return event;
    }

    HalvornTools::DebugTools::DebugPanel* panel_ = nullptr;

private:
    std::vector<std::string> registered_;
};

} // namespace Tests
