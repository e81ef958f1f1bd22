#pragma once

#include "HalvornTools/Core/ComponentHasInstance.h"
#include "HalvornTools/debug/DebugPanelSettings.h"
#include "HalvornTools/debug/DebugPanelTabView.h"
#include "HalvornTools/debug/PasswordView.h"
#include "HalvornTools/interface/DebugPages/DebugPanelItemView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Transform.h"

#include <string>
#include <vector>

namespace Engine::UI {
class Button;
}

namespace HalvornTools::UI {
class TabView;
}

namespace HalvornTools::DebugTools {

// The hidden full-screen debug overlay of the running game. Three quick releases of the
// primary pointer in the top-left corner toggle it; while it is open game time is paused (only
// when nothing else had paused it, and only that pause is lifted again); outside Develop builds
// every opening first asks for the password, and a wrong one hides the panel again.
//
// Its tabs are built once, when it is created, from the item templates named in the settings:
// grouped by tab name, groups of plain items first and toolkit module pages last; a tab's
// items are made the first time the tab is shown.
class DebugPanel : public ComponentHasInstance<DebugPanel> {
public:
    static constexpr float SmallTime = 0.1f;
    // The name of the ready-made panel's template (see CreateInScene).
    static constexpr const char* kTemplateName = "DebugPanel";

    // Real-time stamps of the recent corner taps, oldest first.
    std::vector<float> pressTimes;
    // The panel is shown exactly when this object is active.
    Engine::Ref<Engine::GameObject> debugMenuParent;
    Engine::Ref<PasswordView> passwordView;
    // The panel itself paused game time when it was opened; cleared when it is lifted.
    bool pausedWhenOpened = false;
    float lastClosingTime = 0;
    Engine::Ref<Engine::UI::Button> closeButton;
    Engine::Ref<HalvornTools::UI::TabView> tabView;
    Engine::Ref<Engine::UI::Button> tabButtonTemplate;
    Engine::Ref<DebugPanelTabView> tabTemplate;
    Engine::Ref<Engine::Transform> tabsParent;
    // One page per tab, in tab order.
    std::vector<Engine::Ref<DebugPanelTabView>> shownTabs;

    static DebugPanelSettings& settings() { return DebugPanelSettings::instance(); }
    static int presses() { return settings().openPanelPresses; }
    static float pressesDuration() { return settings().openPanelPressDuration; }
    static bool startsShown() { return settings().startsShown; }
    bool shownRecently() const;

    bool shown() const;
    // Showing pauses and (outside Develop builds) opens the password prompt; hiding lifts the
    // panel's own pause. Setting the state the panel is in already does nothing.
    void SetShown(bool value);

    void OnOpenPressed() { SetShown(true); }
    void OnClosePressed() { SetShown(false); }
    void OnPasswordEntered(bool passwordCorrect);

    // The item templates the panel was built from, made from the templates named in the
    // settings; they never run (they sit under an inactive holder).
    const std::vector<Engine::Ref<DebugPanelItemView>>& itemTemplates() const { return itemTemplates_; }

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;

    // Puts the ready-made panel (its own canvas drawn over everything, content, tab strip,
    // password prompt) into the current scene, with an event system when the scene has none.
    static DebugPanel* CreateInScene(Engine::Transform* parent = nullptr);
    // Registers the ready-made panel's template and the toolkit's own page templates
    // (idempotent).
    static void RegisterTemplates();

    DebugPanel() = default;
    // A copy builds its own tabs.
    DebugPanel(const DebugPanel& other);

private:
    void UpdateOpening();
    // The show or hide steps themselves, whatever the current state.
    void ApplyShown(bool value);
    void Pause();
    void UnPause();
    void MakeItemTemplates();
    void InitTabs();

    Engine::Ref<Engine::GameObject> itemTemplatesHolder_;
    std::vector<Engine::Ref<DebugPanelItemView>> itemTemplates_;
    Engine::Subscriptions subscriptions_;
};

} // namespace HalvornTools::DebugTools
