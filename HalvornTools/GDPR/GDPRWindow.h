#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "HalvornTools/interface/Window.h"
#include "HalvornTools/interface/WindowPrefabSettings.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Subscription.h"

#include <string>

namespace Engine::UI {
class Button;
}

namespace HalvornTools::GDPR {

class GDPRWindow;

class GDPRWindowPrefabSettings : public UI::WindowPrefabSettings<GDPRWindow> {
public:
    std::string title() const override { return "GDPR window"; }
    std::string defaultPath() const override { return "HalvornTools/GDPR/GDPRWindow"; }
};

// The consent window's texts: the addresses of the two policies and the window's template
// (the built-in one unless a game gives its own).
class GDPRSettings : public SettingsScriptable<GDPRSettings> {
public:
    std::string privacyPolicyURL;
    std::string termsOfUseURL;
    GDPRWindowPrefabSettings window;

    GDPRSettings();
    static void RegisterType(Reflect::Registry& registry);
};

// Asks once for consent to personalised ads, with links to both policies. Accept and decline
// store the choice; closing without one stores nothing, so the next start asks again.
class GDPRWindow : public UI::Window {
public:
    static constexpr const char* kTemplateName = "GDPRWindow";

    static GDPRSettings& settings() { return GDPRSettings::instance(); }
    // The registered consent window, without making one.
    static GDPRWindow* instance();
    // Shows the window when consent is required, nothing is stored, it is not shown already and
    // it was not closed without a choice in this run; also passes a stored choice on to an ad
    // source that appeared since. Called every frame.
    static void ShowIfNeeded();

    void OnAcceptPressed();
    void OnDeclinePressed();
    void OnClosePressed() override;

    // Registers the built-in template (idempotent).
    static void RegisterTemplate();

    // Forgets a close without choice (a new run; tests).
    static void ForgetRun() { closedWithoutChoice_ = false; }

private:
    static inline bool closedWithoutChoice_ = false;
};

// The window's content: the two policy links, opened with the system's handler at the moment
// of the click.
class GDPRView : public Engine::Behaviour {
public:
    Engine::Ref<Engine::UI::Button> termsOfUse;
    Engine::Ref<Engine::UI::Button> privacyPolicy;

    static GDPRSettings& settings() { return GDPRSettings::instance(); }
    void Awake() override;

private:
    Engine::Subscriptions clicks_;
};

} // namespace HalvornTools::GDPR
