/*
 * Sends mail in two ways: an SMTP transfer driven by a coroutine, and a mailto link handed to the
 * desktop. The SMTP path prepares the message and the transfer, polls until the exchange is over,
 * then turns the outcome into one string, empty for success. The link path has no result; it only
 * logs when nothing opened the link.
 */
#include "HalvornTools/services/Email.h"

#include "HalvornTools/services/MailMessage.h"
#include "HalvornTools/services/MailSettings.h"
#include "HalvornTools/services/SmtpTransfer.h"
#include "platform/engine/Awaitables.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/Application.h"

#include <cctype>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace HalvornTools {

Engine::Task<std::string> Email::SendFromGoogleSMTPServer(std::string receiverEmail, std::string title,
                                                          std::string body, std::string senderGMail,
                                                          std::string senderGMailPass)
{
    // A mail that cannot even be prepared ends like any other failure: the caller always gets
    // an answer. The reasons name no address, server or password.
    std::unique_ptr<SmtpTransfer> transfer;
    // The handler only logs. The transfer then stays null, which the check after the block turns
    // into the failure text.
    try {
        MailMessage message(senderGMail, receiverEmail, std::move(title), std::move(body));
        const MailSettings settings = MailSettings::Load();
        if (settings.server.empty()) throw std::invalid_argument("No mail server is set");
        transfer = std::make_unique<SmtpTransfer>(SmtpTransfer::Request{
            settings.server, settings.port, settings.caFile, message.from(), std::move(senderGMailPass),
            message.from(), message.to(), message.Compose(std::time(nullptr))});
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("The mail cannot be prepared: ") + e.what());
    }
    if (!transfer) co_return std::string(kFailureText);

    // One step of the exchange per frame, on the main thread.
    while (!transfer->Poll()) co_await Engine::NextFrame{};

    // The abort is tested first, so a cancelled transfer is logged as cancelled whatever error()
    // holds.
    std::string error = transfer->aborted() ? kCancelledText : transfer->error();
    if (!error.empty()) {
        Engine::Debug::LogError(error);
        // The detail stays in the log; the caller sees the same text for every failure.
        error = kFailureText;
    }
    co_return error;
}

void Email::SendFromDefaultApplication(const std::string& receiverEmail, const std::string& title,
                                       const std::string& body)
{
    // Title and body are escaped because a raw "&" in them would end the field and start another.
    const std::string link = "mailto:" + receiverEmail + "?subject=" + EscapeURL(title) + "&body=" + EscapeURL(body);
    if (!Engine::Application::OpenURL(link)) Engine::Debug::LogWarning("No mail application could be opened");
}

std::string Email::EscapeURL(std::string_view url)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    // In the worst case every byte becomes three characters, so the string never has to grow
    // again.
    out.reserve(url.size() * 3);
    for (char ch : url) {
        // Bytes of multi-byte UTF-8 characters may be negative as char, which isalnum does not
        // accept and which would break the index into kHex.
        const auto c = static_cast<unsigned char>(ch);
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += ch;
        } else {
            out += '%';
            // High half first: a space is 0x20, so the digits are 2 and 0, giving "%20"; the two
            // bytes C3 A9 give "%C3%A9".
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    return out;
}

} // namespace HalvornTools
