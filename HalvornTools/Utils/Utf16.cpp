/*
 * Converts between UTF-8 and UTF-16 and measures UTF-8 text in UTF-16 code units. Decode reads one
 * code point for FromUtf8 and Advance, and Length sums Advance, so Length(text) equals
 * FromUtf8(text).size() for malformed input too. Append writes one code point for ToUtf8 and
 * CodePointToUtf8. Input that cannot be converted becomes U+FFFD and is not reported as an error.
 */
#include "HalvornTools/Utils/Utf16.h"

namespace HalvornTools::Utf16 {

namespace {

constexpr char32_t replacement = 0xFFFD;

// Decodes one code point at i and advances i; malformed bytes decode one at a time as U+FFFD.
char32_t Decode(std::string_view s, size_t& i)
{
    unsigned char lead = static_cast<unsigned char>(s[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra;
    char32_t cp;
    char32_t min;
    if ((lead & 0xE0) == 0xC0) {
        extra = 1, cp = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2, cp = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3, cp = lead & 0x07, min = 0x10000;
    } else {
        ++i;
        return replacement;
    }
    // i + extra is the index of the last byte needed. At the end of the text, the bytes E2 82 give
    // U+FFFD twice, once for each byte.
    if (i + extra >= s.size()) {
        ++i;
        return replacement;
    }
    for (int k = 1; k <= extra; ++k) {
        unsigned char c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80) {
            // Only the lead is skipped, so a character after a broken lead survives: C3 41 gives
            // U+FFFD and then "A".
            ++i;
            return replacement;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // i passes the whole sequence before the value is checked, so an overlong, surrogate or too
    // large one gives a single U+FFFD: C0 80 decodes to 0, below min 0x80, and both bytes are used
    // up.
    i += extra + 1;
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return replacement;
    return cp;
}

void Append(std::string& out, char32_t cp)
{
    // Half of a surrogate pair on its own arrives here from ToUtf8 and is written as U+FFFD.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = replacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

} // namespace

std::u16string FromUtf8(std::string_view text)
{
    std::u16string out;
    // A code point takes at least as many bytes as units, so this room is enough.
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t cp = Decode(text, i);
        if (cp >= 0x10000) {
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

std::string ToUtf8(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            // For D83D DE00 this is 0x10000 + 0xF400 + 0x200 = 0x1F600; the extra step of i then
            // skips the low half.
            Append(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else {
            Append(out, unit);
        }
    }
    return out;
}

std::string CodePointToUtf8(char32_t codePoint)
{
    std::string out;
    Append(out, codePoint);
    return out;
}

// Decode reads the byte at i unchecked, so i must be below text.size().
size_t Advance(std::string_view text, size_t& i) { return Decode(text, i) >= 0x10000 ? 2 : 1; }

size_t Length(std::string_view text)
{
    size_t length = 0;
    for (size_t i = 0; i < text.size();) length += Advance(text, i);
    return length;
}

} // namespace HalvornTools::Utf16
