#pragma once

#include <ctime>
#include <string>
#include <string_view>

namespace HalvornTools {

// A plain-text mail in the form SMTP carries it: headers, a blank line and the body, every line
// ended by CRLF. Header values never carry a line break (so no text can add a header), a
// subject that is not plain ASCII is written as RFC 2047 encoded words, and a body that is not
// short-lined ASCII is sent quoted-printable, so any UTF-8 text and any line length arrive
// intact. Dot-stuffing is the SMTP client's part of the work (libcurl does it while sending).
class MailMessage {
public:
    // std::invalid_argument when the sender or receiver (line breaks removed) is not a plain
    // address "local@domain". The error names which one, never the address.
    MailMessage(std::string from, std::string to, std::string subject, std::string body);

    const std::string& from() const { return from_; }
    const std::string& to() const { return to_; }

    // The whole message, dated at now, with a fresh Message-ID.
    std::string Compose(std::time_t now) const;

    // The text without CR and LF.
    static std::string RemoveLineBreaks(std::string_view text);
    static bool IsPlainAddress(std::string_view address);
    // The header value of a free text: as it is when plain ASCII, else encoded words.
    static std::string EncodeHeaderText(std::string_view text);
    // RFC 5322 date in UTC, "Mon, 02 Jan 2006 15:04:05 +0000".
    static std::string FormatDate(std::time_t time);

private:
    std::string from_;
    std::string to_;
    std::string subject_;
    std::string body_;
};

} // namespace HalvornTools
