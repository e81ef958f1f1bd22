/*
 * Builds the consent window in code and decides when it appears. ShowIfNeeded opens it from the
 * template held in GDPRSettings. Accept and Decline store their answer through GDPRManager and
 * close, while Close only sets a flag that keeps the window away for the rest of the run. GDPRView
 * sits on the card and opens the two policy addresses.
 */
#include "HalvornTools/GDPR/GDPRWindow.h"

#include "HalvornTools/GDPR/GDPRManager.h"
#include "HalvornTools/interface/FillParentRect.h"
#include "HalvornTools/interface/Windows.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/sdl/Application.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::GDPR {

namespace EUI = Engine::UI;
using Engine::Color;
using Engine::Vector2;

namespace {

const Color kInk(0.15f, 0.17f, 0.22f, 1);

EUI::Button* PlacedButton(const std::string& name, Engine::Transform* parent, const std::string& label, Vector2 at,
                          Vector2 size, Color color)
{
    EUI::Button* button = EUI::DefaultControls::CreateButton(name, parent, label, size);
    EUI::RectTransform::Of(button->gameObject())->SetAnchoredPosition(at);
    button->gameObject()->GetComponent<EUI::Image>()->color = color;
    return button;
}

void Build(Engine::GameObject& root)
{
    UI::FillParentRect::Fill(EUI::RectTransform::Of(&root));
    // Black at 0.6 opacity over the whole parent dims what lies behind the card.
    root.AddComponent<EUI::Image>()->color = Color(0, 0, 0, 0.6f);
    auto* window = root.AddComponent<GDPRWindow>();
    EUI::Image* card = EUI::DefaultControls::CreatePanel("Window", root.transform(), Vector2(760, 480), Color(0.97f, 0.97f, 0.98f, 1));
    auto* view = card->gameObject()->AddComponent<GDPRView>();
    EUI::Text* header = EUI::DefaultControls::CreateText("Header", card->transform(), "Your privacy", 40, kInk,
                                                         EUI::TextAnchor::MiddleCenter, Vector2(700, 60));
    EUI::RectTransform::Of(header->gameObject())->SetAnchoredPosition(Vector2(0, 180));
    EUI::Text* body = EUI::DefaultControls::CreateText(
        "Message", card->transform(),
        "We and our ad partners would like to show you ads that suit you. You can read how we use data below.", 26,
        kInk, EUI::TextAnchor::MiddleCenter, Vector2(680, 110));
    EUI::RectTransform::Of(body->gameObject())->SetAnchoredPosition(Vector2(0, 90));
    const Color link(0.85f, 0.88f, 0.95f, 1);
    // The link buttons are 300 wide with positions 340 apart, which leaves a gap of 40. Decline
    // and Accept below use the same two columns.
    view->termsOfUse = PlacedButton("TermsOfUse", card->transform(), "Terms of use", Vector2(-170, -10), Vector2(300, 56), link);
    view->privacyPolicy =
        PlacedButton("PrivacyPolicy", card->transform(), "Privacy policy", Vector2(170, -10), Vector2(300, 56), link);
    EUI::Button* accept = PlacedButton("Accept", card->transform(), "Accept", Vector2(170, -150), Vector2(300, 70),
                                       Color(0.26f, 0.52f, 0.96f, 1));
    // Relies on the label being the button's first child; a child placed before it would break
    // this lookup.
    accept->transform()->GetChild(0)->gameObject()->GetComponent<EUI::Text>()->color = Color::white;
    EUI::Button* decline = PlacedButton("Decline", card->transform(), "Decline", Vector2(-170, -150), Vector2(300, 70),
                                        Color(0.8f, 0.8f, 0.83f, 1));
    EUI::Button* close =
        PlacedButton("Close", card->transform(), "X", Vector2(340, 200), Vector2(60, 60), Color(0.9f, 0.9f, 0.92f, 1));
    // The handlers hold a Ref and test it on each press, so a press that arrives after the window
    // is destroyed does nothing. A raw pointer would dangle there.
    Engine::Ref<GDPRWindow> self(window);
    accept->onClick.Add([self] {
        if (self) self->OnAcceptPressed();
    });
    decline->onClick.Add([self] {
        if (self) self->OnDeclinePressed();
    });
    close->onClick.Add([self] {
        if (self) self->OnClosePressed();
    });
}

} // namespace

// Starts with the same name and builder that RegisterTemplate uses, so the window can be shown
// before a game sets a template of its own.
GDPRSettings::GDPRSettings() { window.windowTemplate = Engine::Template(GDPRWindow::kTemplateName, Build); }

void GDPRSettings::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<GDPRSettings>()) return;
    // The window's template is code; only the addresses come from the resource.
    registry.Class<GDPRSettings>("HalvornTools.GDPR.GDPRSettings")
        .Field("privacyPolicyURL", &GDPRSettings::privacyPolicyURL)
        .Field("termsOfUseURL", &GDPRSettings::termsOfUseURL);
}

void GDPRWindow::RegisterTemplate()
{
    // A template already registered under this name stays in place and is not replaced by the
    // built-in one.
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, Build);
}

GDPRWindow* GDPRWindow::instance()
{
    // Without a Windows object no lookup is made, and ShowIfNeeded reads the null as not shown.
    if (!UI::Windows::instance()) return nullptr;
    return UI::Window::Get<GDPRWindow>();
}

void GDPRWindow::ShowIfNeeded()
{
    // Runs ahead of the early returns below, because a stored choice must reach a late ad source
    // even when no window is due.
    GDPRManager::ForwardStoredChoice();
    GDPRWindow* shown = instance();
    if (shown && shown->shown()) return;
    // After a close without a choice the flag ends the check here, before the ad source is asked.
    if (closedWithoutChoice_ || !GDPRManager::conscentRequired()) return;
    if (GDPRManager::state() != GDPRState::NotSet) return;
    UI::Window::Show<GDPRWindow>(settings().window.windowTemplateOrNone());
}

void GDPRWindow::OnAcceptPressed()
{
    GDPRManager::SetState(GDPRState::Accepted);
    // Calls the base version on purpose: this class's own OnClosePressed would also mark the run
    // as closed without a choice. Decline does the same.
    Window::OnClosePressed();
}

void GDPRWindow::OnDeclinePressed()
{
    GDPRManager::SetState(GDPRState::Declined);
    Window::OnClosePressed();
}

void GDPRWindow::OnClosePressed()
{
    // Without this flag the next frame's ShowIfNeeded would open the window again, since the
    // stored state is still NotSet.
    closedWithoutChoice_ = true;
    Window::OnClosePressed();
}

void GDPRView::Awake()
{
    // Takes a pointer to the settings member, not the string itself, so an address changed after
    // Awake is used without subscribing again.
    auto open = [](std::string GDPRSettings::*address) {
        return [address] { Engine::Application::OpenURL(GDPRSettings::instance().*address); };
    };
    // An unassigned button is skipped. clicks_ holds both subscriptions as long as the view
    // exists.
    if (EUI::Button* button = termsOfUse.Get()) clicks_ += button->onClick.Subscribe(open(&GDPRSettings::termsOfUseURL));
    if (EUI::Button* button = privacyPolicy.Get())
        clicks_ += button->onClick.Subscribe(open(&GDPRSettings::privacyPolicyURL));
}

} // namespace HalvornTools::GDPR
