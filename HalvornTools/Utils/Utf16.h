#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8; some operations count or hash UTF-16 code units and convert through here.
// Malformed input becomes U+FFFD rather than failing.
namespace HalvornTools::Utf16 {

std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);

// The UTF-8 text of one code point (U+FFFD for a surrogate or a value above U+10FFFF).
std::string CodePointToUtf8(char32_t codePoint);

// Number of UTF-16 code units of a UTF-8 text.
size_t Length(std::string_view text);

// Moves i (a byte offset, below text.size()) past the code point that starts there and gives its
// number of UTF-16 code units, decoding malformed bytes exactly as FromUtf8 does.
size_t Advance(std::string_view text, size_t& i);

} // namespace HalvornTools::Utf16
