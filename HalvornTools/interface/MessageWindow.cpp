/*
 * Builds, shows and styles a window with a text and an OK button. A start-up constant registers
 * the builder as a template, and showing a message obtains a window from that template or the
 * caller's, writes the text and then reveals it. The builder puts both the window and its
 * customization on the root and links them to the same text object, so one sets its words and the
 * other its font.
 */
#include "HalvornTools/interface/MessageWindow.h"

#include "HalvornTools/interface/FillParentRect.h"
#include "HalvornTools/interface/WindowCard.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <stdexcept>

namespace HalvornTools::UI {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::DefaultControls;
using Engine::UI::RectTransform;

namespace {

const Color kInk(0.15f, 0.17f, 0.22f, 1.0f);

// The look of the built-in message window, drawn from generated art: a dimmed screen, a rounded
// card with a header, the message and an OK button.
void BuildMessageWindow(Engine::GameObject& root)
{
    FillParentRect::Fill(RectTransform::Of(&root));
    auto* dim = root.AddComponent<Engine::UI::Image>();
    // Black at 0.55 opacity lets 45% of the scene behind show through.
    dim->color = Color(0.0f, 0.0f, 0.0f, 0.55f);
    // Both components are added before the children, because the OK button needs the window
    // pointer it is to close.
    auto* window = root.AddComponent<MessageWindow>();
    auto* customization = root.AddComponent<MessageWindowCustomization>();

    Engine::UI::Image* card =
        DefaultControls::CreatePanel("Window", root.transform(), Vector2(640, 400), Color(0.97f, 0.97f, 0.98f, 1.0f));

    Engine::UI::Text* header = DefaultControls::CreateText("Header", card->transform(), "Message", 40, kInk,
                                                           Engine::UI::TextAnchor::MiddleCenter);
    auto* headerRect = RectTransform::Of(header->gameObject());
    // Anchored along the card's top edge with a top pivot, the header takes its width from the
    // card: 640 - 40 = 600 wide, 70 high, starting 20 below the top.
    headerRect->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    headerRect->SetPivot(Vector2(0.5f, 1));
    headerRect->SetSizeDelta(Vector2(-40, 70));
    headerRect->SetAnchoredPosition(Vector2(0, -20));

    Engine::UI::Text* message = WindowCard::AddText(card->transform(), "Message", 30, kInk,
                                                    Engine::UI::TextAnchor::MiddleCenter, Vector2(30, 110), Vector2(-30, -100));

    Engine::UI::Button* ok = WindowCard::AddCloseButton(card->transform(), "OkButton", "OK", Vector2(220, 70), 30,
                                                        Color(0.26f, 0.52f, 0.96f, 1.0f), window);
    auto* okImage = ok->gameObject()->GetComponent<Engine::UI::Image>();
    // The label is taken as the button's first child, so this line depends on the order in which
    // AddCloseButton creates its children.
    auto* okLabel = ok->transform()->GetChild(0)->gameObject()->GetComponent<Engine::UI::Text>();

    // Show writes through this reference; the ones below serve Customize. A new part that needs a
    // font or picture must be linked here as well.
    window->message = Engine::Ref<Engine::UI::Text>(message);
    customization->header = Engine::Ref<Engine::UI::Text>(header);
    customization->message = Engine::Ref<Engine::UI::Text>(message);
    customization->okText = Engine::Ref<Engine::UI::Text>(okLabel);
    customization->window = Engine::Ref<Engine::UI::Image>(card);
    customization->button = Engine::Ref<Engine::UI::Image>(okImage);
}

// The comma expression runs the registration while the program's static objects are initialized
// and yields true just to give the constant a value.
const bool kRegistered = (MessageWindow::RegisterBuiltInTemplate(), true);

} // namespace

void MessageWindow::RegisterBuiltInTemplate() { Engine::Templates::Register(kBuiltInTemplate, BuildMessageWindow); }

void MessageWindow::Show(const std::string& text, const Engine::Template* windowTemplate)
{
    // The registry is searched only when the caller gives no template, so a custom template works
    // even after the built-in one was removed.
    const Engine::Template* source = windowTemplate ? windowTemplate : Engine::Templates::Find(kBuiltInTemplate);
    MessageWindow* window = Windows::Get<MessageWindow>(source, false);
    if (!window)
        throw std::logic_error("No message window under the window root and no built-in template " +
                               std::string(kBuiltInTemplate));
    // The text is set before the window is shown, so a reused window does not appear with its
    // previous message. A window without a message reference is still shown, with its text
    // unchanged.
    if (Engine::UI::Text* label = window->message.Get()) label->text = text;
    window->SetShown(true);
}

void MessageWindowSettings::RegisterType(Reflect::Registry& registry)
{
    // Fonts and pictures are assets given in code; the resource carries none of them.
    registry.Class<MessageWindowSettings>("HalvornTools.UI.MessageWindowSettings");
}

void MessageWindowCustomization::Customize()
{
    // The fonts and pictures are null until code sets them, so passing null to SetFont and SetPic
    // is the normal case here.
    const MessageWindowSettings& settings = MessageWindowSettings::instance();
    SetFont(header.Get(), settings.headerFont);
    SetFont(message.Get(), settings.messageFont);
    SetFont(okText.Get(), settings.okFont);
    SetPic(window.Get(), settings.windowPic);
    SetPic(button.Get(), settings.buttonPic);
}

} // namespace HalvornTools::UI
