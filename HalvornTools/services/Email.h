#pragma once

#include "platform/engine/Task.h"

#include <string>
#include <string_view>

namespace HalvornTools {

// Mail without user interaction: a plain-text message to one receiver over SMTP on the
// configured server (MailSettings), TLS required, logged in as the sender.
class Email {
public:
    // The result of any send that did not get through.
    static constexpr const char* kFailureText = "Error - can't send a message";
    // Logged when libcurl reports the transfer as aborted.
    static constexpr const char* kCancelledText = "sending cancelled";

    // Runs on the engine's frames: "" once the server took the mail. Any failure of the
    // exchange (no network, refused login, untrusted server, server error) is logged as an
    // error with libcurl's text, settings masked, and gives kFailureText; nothing is retried.
    // A mail that cannot be built (an address that is not one, no server set, a broken
    // settings file) gives kFailureText too, with the reason logged; the task never fails.
    static Engine::Task<std::string> SendFromGoogleSMTPServer(std::string receiverEmail, std::string title,
                                                              std::string body, std::string senderGMail,
                                                              std::string senderGMailPass);

    // Opens a "mailto:" link with the desktop's default handler; a warning when none took it.
    static void SendFromDefaultApplication(const std::string& receiverEmail, const std::string& title,
                                           const std::string& body);

    // Percent-encoded UTF-8: only letters, digits and "-_.~" stay; a space is "%20", never "+".
    static std::string EscapeURL(std::string_view url);
};

} // namespace HalvornTools
