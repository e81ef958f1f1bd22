/*
 * Builds the feedback window and runs one mail send from it. A press on the send button reaches
 * OnSendPressed, which raises the sending state and starts the Sending coroutine with the text
 * typed so far. Sending waits for the mail's result string, drops the sending state, hides the
 * window and reports through MessageWindow. The sending_ flag ties these together: it turns away
 * further presses and keeps the cross from closing the window until the result is in.
 */
#include "HalvornTools/services/RateApp/MessageToDevelopersWindow.h"

#include "HalvornTools/interface/FillParentRect.h"
#include "HalvornTools/interface/MessageWindow.h"
#include "HalvornTools/services/Email.h"
#include "HalvornTools/services/EmailToDevs.h"
#include "HalvornTools/services/RateApp/RateAppAdvancedSettings.h"
#include "HalvornTools/services/RateApp/RateAppWindowArt.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

#include <exception>

namespace HalvornTools::RateApp {

namespace {

using Engine::Color;
using Engine::Vector2;
using Engine::UI::DefaultControls;
using Engine::UI::RectTransform;

void Build(Engine::GameObject& root)
{
    UI::FillParentRect::Fill(RectTransform::Of(&root));
    auto* window = root.AddComponent<MessageToDevelopersWindow>();
    Engine::Transform* card = WindowArt::Card(root, Vector2(760, 460));
    WindowArt::Title(card, "Tell us what to improve");
    Engine::UI::Button* close = WindowArt::CloseButton(card);

    Engine::UI::InputField* input =
        DefaultControls::CreateInputField("Message", card, "Your message to the developers", Vector2(660, 150));
    RectTransform::Of(input->gameObject())->SetAnchoredPosition(Vector2(0, 20));
    // The text and the hint are separate objects, so each gets the size; either may be missing, or
    // the placeholder may be something other than a Text, and is then left alone.
    if (auto* text = input->textComponent.Get()) text->fontSize = 26;
    if (auto* hint = dynamic_cast<Engine::UI::Text*>(input->placeholder.Get())) hint->fontSize = 26;
    window->message = Engine::Ref<Engine::UI::InputField>(input);

    Engine::UI::Button* send = WindowArt::MainButton(card, "SendButton", "Send");

    // Over the card while the mail goes out.
    Engine::UI::Image* sending =
        DefaultControls::CreatePanel("IsSending", card, Vector2(760, 460), Color(0.97f, 0.97f, 0.98f, 0.94f));
    DefaultControls::Stretch(RectTransform::Of(sending->gameObject()));
    Engine::UI::Text* label = DefaultControls::CreateText("Label", sending->transform(), "Sending...", 36,
                                                          WindowArt::kInk, Engine::UI::TextAnchor::MiddleCenter);
    DefaultControls::Stretch(RectTransform::Of(label->gameObject()));
    // The panel starts hidden; SetIsSending switches it on for the length of a send.
    sending->gameObject()->SetActive(false);
    window->isSending = Engine::Ref<Engine::GameObject>(sending->gameObject());

    // What a scene would bind.
    Engine::Ref<MessageToDevelopersWindow> self(window);
    send->onClick.Add([self] {
        if (self) self->OnSendPressed();
    });
    close->onClick.Add([self] {
        // The cross does nothing during a send, so the window stays up until Sending hides it
        // itself.
        if (self && !self->sending()) self->OnClosePressed();
    });
}

} // namespace

Engine::Template MessageToDevelopersWindow::BuiltInTemplate()
{
    return Engine::Template("MessageToDevelopersWindow", Build);
}

MessageToDevelopersWindow* MessageToDevelopersWindow::Show()
{
    MessageToDevelopersWindow* window = UI::Windows::Get<MessageToDevelopersWindow>(
        RateAppAdvancedSettings::instance().messageToDevelopersWindow.windowTemplateOrNone(), false);
    // Fails loudly when no window can be had, so the pointer returned to callers is never null.
    if (!window) throw std::logic_error("No feedback window under the window root and no template to make one");
    window->SetShown(true);
    return window;
}

void MessageToDevelopersWindow::SetIsSending(bool sending)
{
    // Changes the marker alone. The flag that blocks a second send is sending_, which the callers
    // set beside this call.
    if (Engine::GameObject* marker = isSending.Get()) marker->SetActive(sending);
}

void MessageToDevelopersWindow::OnSendPressed()
{
    if (sending_) return;
    // Set before the coroutine starts, so a second press is refused however soon it comes.
    sending_ = true;
    SetIsSending(true);
    const Engine::UI::InputField* field = message.Get();
    // Takes the text as it stands at the press; without an input field an empty body is sent.
    StartCoroutine(Sending(field ? field->text() : std::string()));
}

// The body is taken by value so that the coroutine owns its text across the wait; a reference
// could outlive the string made in OnSendPressed.
Engine::Task<> MessageToDevelopersWindow::Sending(std::string body)
{
    std::string result;
    try {
        result = co_await EmailToDevs::Send(kTitle, std::move(body));
    } catch (const std::exception& e) {
        // The mail could not even be made (a broken setting): the player still gets an answer.
        Engine::Debug::LogException(e, "while sending the feedback");
        // A non-empty text marks failure below, so the exception ends in the same message path as
        // a mail that reported an error.
        result = Email::kFailureText;
    }
    // Reached after a normal result and after a caught exception alike; if the flag stayed set,
    // later presses and the cross would be ignored for good.
    sending_ = false;
    SetIsSending(false);
    SetShown(false);
    // An empty result means the mail was delivered; anything else is the error text and is shown
    // as it is.
    UI::MessageWindow::Show(result.empty() ? kDelivered : result);
}

} // namespace HalvornTools::RateApp
