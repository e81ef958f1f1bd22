#include "HalvornTools/services/MailMessage.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <random>
#include <stdexcept>
#include <vector>

namespace HalvornTools {

namespace {

// SMTP's limit on a line, without its CRLF.
constexpr std::size_t kMaxLineOctets = 998;
// Subjects longer than this are folded as encoded words to stay far from that limit.
constexpr std::size_t kMaxPlainSubject = 900;
// Bytes of text per encoded word: 52 base64 characters, 64 with the word's frame.
constexpr std::size_t kEncodedWordBytes = 39;
// Quoted-printable lines, the "=" of a soft break included.
constexpr std::size_t kMaxEncodedLine = 76;

std::string Base64(std::string_view bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::uint32_t chunk = static_cast<unsigned char>(bytes[i]) << 16;
        if (i + 1 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 1]) << 8;
        if (i + 2 < bytes.size()) chunk |= static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[(chunk >> 18) & 63];
        out += kDigits[(chunk >> 12) & 63];
        out += i + 1 < bytes.size() ? kDigits[(chunk >> 6) & 63] : '=';
        out += i + 2 < bytes.size() ? kDigits[chunk & 63] : '=';
    }
    return out;
}

bool IsPlainTextByte(unsigned char c) { return c == '\t' || (c >= 0x20 && c < 0x7F); }

// The body's lines, whatever line ends it used (CRLF, LF or a lone CR).
std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        lines.push_back(text.substr(start, i - start));
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        start = i + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

void AppendQuotedPrintable(std::string& out, std::string_view line)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::size_t lineLength = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const bool last = i + 1 == line.size();
        // Spaces at the end of a line would be dropped on the way, so those are encoded too.
        const bool literal = (c >= 33 && c <= 126 && c != '=') || ((c == ' ' || c == '\t') && !last);
        const std::size_t width = literal ? 1 : 3;
        // Room is kept for the "=" of a soft break unless this is the line's last character.
        const std::size_t limit = last ? kMaxEncodedLine : kMaxEncodedLine - 1;
        if (lineLength + width > limit) {
            out += "=\r\n";
            lineLength = 0;
        }
        if (literal) {
            out += static_cast<char>(c);
        } else {
            out += '=';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
        lineLength += width;
    }
}

std::string MessageId(const std::string& from)
{
    std::random_device random;
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (int i = 0; i < 32; ++i) id += kHex[random() & 15];
    const std::size_t at = from.rfind('@');
    return "<" + id + "@" + (at == std::string::npos ? std::string("localhost") : from.substr(at + 1)) + ">";
}

std::string CheckedAddress(std::string address, const char* role)
{
    address = MailMessage::RemoveLineBreaks(address);
    if (!MailMessage::IsPlainAddress(address))
        throw std::invalid_argument(std::string("The mail's ") + role + " is not a valid e-mail address");
    return address;
}

} // namespace

MailMessage::MailMessage(std::string from, std::string to, std::string subject, std::string body)
    : from_(CheckedAddress(std::move(from), "sender")),
      to_(CheckedAddress(std::move(to), "receiver")),
      subject_(RemoveLineBreaks(subject)),
      body_(std::move(body))
{
}

std::string MailMessage::RemoveLineBreaks(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

bool MailMessage::IsPlainAddress(std::string_view address)
{
    if (address.empty() || address.size() > 254) return false;
    const std::size_t at = address.rfind('@');
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size()) return false;
    for (std::size_t i = 0; i < address.size(); ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        if (c <= 0x20 || c == 0x7F) return false;
        if (std::string_view("<>()[]\\,;:\"").find(static_cast<char>(c)) != std::string_view::npos) return false;
        if (c == '@' && i != at) return false;
    }
    return true;
}

std::string MailMessage::EncodeHeaderText(std::string_view text)
{
    bool plain = text.size() <= kMaxPlainSubject && text.find("=?") == std::string_view::npos;
    for (char c : text) plain = plain && IsPlainTextByte(static_cast<unsigned char>(c));
    if (plain) return std::string(text);

    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + kEncodedWordBytes);
        // A word must hold whole characters: never end it inside a UTF-8 sequence.
        while (end < text.size() && end > start + 1 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + Base64(text.substr(start, end - start)) + "?=";
        start = end;
    }
    return out;
}

std::string MailMessage::FormatDate(std::time_t time)
{
    static constexpr std::array<const char*, 7> kDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                            "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[64];
    std::snprintf(text, sizeof text, "%s, %02d %s %04d %02d:%02d:%02d +0000", kDays[utc.tm_wday], utc.tm_mday,
                  kMonths[utc.tm_mon], utc.tm_year + 1900, utc.tm_hour, utc.tm_min, utc.tm_sec);
    return text;
}

std::string MailMessage::Compose(std::time_t now) const
{
    const std::vector<std::string_view> lines = SplitLines(body_);
    bool plain = true;
    for (std::string_view line : lines) {
        plain = plain && line.size() <= kMaxLineOctets;
        for (char c : line) plain = plain && IsPlainTextByte(static_cast<unsigned char>(c));
    }

    std::string out;
    out.reserve(body_.size() + body_.size() / 4 + 512);
    out += "Date: " + FormatDate(now) + "\r\n";
    out += "From: " + from_ + "\r\n";
    out += "To: " + to_ + "\r\n";
    out += "Subject: " + EncodeHeaderText(subject_) + "\r\n";
    out += "Message-ID: " + MessageId(from_) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += std::string("Content-Transfer-Encoding: ") + (plain ? "7bit" : "quoted-printable") + "\r\n";
    out += "\r\n";
    for (std::string_view line : lines) {
        if (plain)
            out += line;
        else
            AppendQuotedPrintable(out, line);
        out += "\r\n";
    }
    return out;
}

} // namespace HalvornTools
