#pragma once

#include "HalvornTools/interface/Window.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Task.h"
#include "platform/engine/Template.h"

#include <string>

namespace Engine {
class GameObject;
}
namespace Engine::UI {
class InputField;
}

namespace HalvornTools::RateApp {

// The feedback window: mails the player's text to the developers and tells how it went.
//
// One send at a time: presses while a send runs are ignored. However the send ends (delivered,
// refused, or failed to start at all) the window leaves its sending state, hides, and a
// message window says "Message delivered to developers" or gives the mail's error text.
class MessageToDevelopersWindow : public UI::Window {
public:
    static constexpr const char* kTitle = "Dont like game because";
    static constexpr const char* kDelivered = "Message delivered to developers";

    Engine::Ref<Engine::UI::InputField> message;
    // Shown while sending; may be unset.
    Engine::Ref<Engine::GameObject> isSending;

    // The registered window of exactly this class, else one from the settings' template; shown.
    static MessageToDevelopersWindow* Show();
    void OnSendPressed();
    void SetIsSending(bool sending);
    bool sending() const { return sending_; }

    static Engine::Template BuiltInTemplate();

private:
    Engine::Task<> Sending(std::string body);

    bool sending_ = false;
};

} // namespace HalvornTools::RateApp
