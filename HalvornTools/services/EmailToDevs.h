#pragma once

#include "platform/engine/Task.h"

#include <string>

namespace HalvornTools {

// Reports to the developers: the receiver, sender account and its password come from
// MailSettings at every send, the subject names the app, machine, time and build.
class EmailToDevs {
public:
    // Mails body under GetEmailTitle(title). Not configured: kFailureText at once, with an
    // error logged that says which settings are missing. Otherwise as
    // Email::SendFromGoogleSMTPServer.
    static Engine::Task<std::string> Send(std::string title, std::string body);
    // Mails body under GetTitleFromBody(body), undecorated.
    static Engine::Task<std::string> Send(std::string body);

    // title + " from " + product + " " + device model + " " + local "HH:mm" + " build " + build text.
    static std::string GetEmailTitle(const std::string& title);
    // The whole body when shorter than 30 UTF-16 units; else its first 30, cut before the
    // first line feed among them.
    static std::string GetTitleFromBody(const std::string& body);

private:
    static Engine::Task<std::string> SendToDevs(std::string subject, std::string body);
};

} // namespace HalvornTools
