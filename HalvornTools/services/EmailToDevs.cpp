/*
 * Mails reports to the receiver named in the mail settings. Both Send overloads work out a subject
 * and meet in SendToDevs, which loads and checks the settings before passing the mail on to Email.
 * Unreadable or incomplete settings are logged and answered with the same failure text as a failed
 * transfer, so callers have one string to test.
 */
#include "HalvornTools/services/EmailToDevs.h"

#include "HalvornTools/Build/BuildInfoManager.h"
#include "HalvornTools/Utils/Utf16.h"
#include "HalvornTools/services/Email.h"
#include "HalvornTools/services/MailSettings.h"
#include "platform/engine/Log.h"
#include "platform/engine/sdl/Application.h"

#include <cstdio>
#include <optional>

namespace HalvornTools {

namespace {

// Counted in UTF-16 units, not in bytes or visible characters.
constexpr std::size_t kTitleLength = 30;

} // namespace

Engine::Task<std::string> EmailToDevs::Send(std::string title, std::string body)
{
    co_return co_await SendToDevs(GetEmailTitle(title), std::move(body));
}

Engine::Task<std::string> EmailToDevs::Send(std::string body)
{
    // Worked out in its own statement: within one call the argument order is unspecified, so body
    // could be moved away before it is read.
    std::string subject = GetTitleFromBody(body);
    co_return co_await SendToDevs(std::move(subject), std::move(body));
}

Engine::Task<std::string> EmailToDevs::SendToDevs(std::string subject, std::string body)
{
    // Declared outside the try block so that it outlives it; still empty afterwards means that
    // loading threw.
    std::optional<MailSettings> loaded;
    try {
        loaded = MailSettings::Load();
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("The mail settings cannot be read: ") + e.what());
    }
    if (!loaded) co_return std::string(Email::kFailureText);
    const MailSettings& settings = *loaded;
    if (const auto missing = settings.Missing(); !missing.empty()) {
        std::string names;
        // The separator goes before every name but the first, so names A and B give "A, B".
        for (const std::string& name : missing) names += (names.empty() ? "" : ", ") + name;
        Engine::Debug::LogError("Mail to the developers is not configured: set " + names + " in the environment or in " +
                                MailSettings::FilePath().string());
        co_return std::string(Email::kFailureText);
    }
    co_return co_await Email::SendFromGoogleSMTPServer(settings.receiver, std::move(subject), std::move(body),
                                                       settings.account, settings.password);
}

std::string EmailToDevs::GetEmailTitle(const std::string& title)
{
    const std::tm now = Engine::Application::LocalNow();
    char time[16];
    // Zero-padded, so five past nine is "09:05"; that needs six bytes with the terminator.
    std::snprintf(time, sizeof time, "%02d:%02d", now.tm_hour, now.tm_min);
    return title + " from " + Engine::Application::productName() + " " + Engine::Application::deviceModel() + " " +
           time + " build " + BuildInfoManager::buildInfo();
}

std::string EmailToDevs::GetTitleFromBody(const std::string& body)
{
    std::u16string units = Utf16::FromUtf8(body);
    if (units.size() < kTitleLength) return body;
    // If unit 30 is the first half of a surrogate pair, the length drops to 29 and the whole
    // character is left out.
    std::size_t length = kTitleLength;
    // Never half a surrogate pair.
    if (units[length - 1] >= 0xD800 && units[length - 1] <= 0xDBFF) --length;
    units.resize(length);
    // A line feed at index 12 keeps units 0 to 11; one at index 0 leaves an empty subject.
    if (const auto lineFeed = units.find(u'\n'); lineFeed != std::u16string::npos) units.resize(lineFeed);
    return Utf16::ToUtf8(units);
}

} // namespace HalvornTools
