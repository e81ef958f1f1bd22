/*
 * Measures, searches, cuts and rewrites UTF-8 text while callers see lengths and indexes in UTF-16
 * code units. Searching and cutting work on the bytes: ByteOffsetOfUnit turns a unit index into a
 * byte offset, and GetLineWith goes the other way before it calls GetLineWithCharInd. Methods that
 * compare or pick single units, such as LevenshteinDistance, decode the whole text first. The
 * scratch string of InitStringBuilder is the one state kept here between calls.
 */
#include "HalvornTools/Utils/StringUtils.h"

#include "HalvornTools/Utils/InvariantNumbers.h"
#include "HalvornTools/Utils/UnicodeCategories.h"
#include "HalvornTools/Utils/Utf16.h"
#include "platform/engine/sdl/Clipboard.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace HalvornTools::StringUtils {

namespace {

// Testing bytes is enough for ASCII: the bytes of a multi-byte UTF-8 character are all 0x80 or
// above and cannot match.
bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// Byte offset of the code point that holds UTF-16 code unit ind, or npos past the end. Decodes as
// the length does, so malformed bytes count the same everywhere.
size_t ByteOffsetOfUnit(std::string_view s, size_t ind)
{
    size_t units = 0;
    for (size_t i = 0; i < s.size();) {
        size_t start = i;
        size_t width = Utf16::Advance(s, i);
        // Both halves of a surrogate pair lead to the same byte: in a letter, a four-byte
        // character and a letter, units 1 and 2 give byte 1 and unit 3 gives byte 5.
        if (ind < units + width) return start;
        units += width;
    }
    return std::string_view::npos;
}

// Every occurrence of a non-empty from, left to right, without rescanning what was put in.
template <class Char>
std::basic_string<Char> ReplaceAll(std::basic_string_view<Char> s, std::basic_string_view<Char> from,
                                   std::basic_string_view<Char> to)
{
    std::basic_string<Char> out;
    size_t start = 0;
    for (size_t pos = s.find(from); pos != s.npos; pos = s.find(from, start)) {
        out.append(s, start, pos - start);
        out.append(to);
        start = pos + from.size();
    }
    out.append(s, start);
    return out;
}

// The parts are views into s and last only as long as its text. There is one part more than there
// are separators: "a..b" split at "." gives "a", "" and "b", and an empty s gives one empty part.
std::vector<std::string_view> Split(std::string_view s, char separator)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t pos = s.find(separator); pos != std::string_view::npos; pos = s.find(separator, start)) {
        parts.push_back(s.substr(start, pos - start));
        start = pos + 1;
    }
    parts.push_back(s.substr(start));
    return parts;
}

// Hexadecimal text with an optional "0x" prefix, as a 32-bit pattern.
uint32_t ParseHex(std::u16string_view text)
{
    if (text.size() >= 2 && text[0] == u'0' && (text[1] == u'x' || text[1] == u'X')) text.remove_prefix(2);
    if (text.empty()) throw std::invalid_argument("not a hexadecimal number");
    uint64_t value = 0;
    for (char16_t c : text) {
        int digit;
        if (c >= u'0' && c <= u'9') {
            digit = c - u'0';
        } else if (c >= u'a' && c <= u'f') {
            digit = c - u'a' + 10;
        } else if (c >= u'A' && c <= u'F') {
            digit = c - u'A' + 10;
        } else {
            throw std::invalid_argument("not a hexadecimal number");
        }
        value = value * 16 + static_cast<uint64_t>(digit);
        // Checked after each digit, so value stays below 2^36 and the 64-bit sum cannot wrap
        // however long the text is.
        if (value > 0xFFFFFFFFu) throw std::out_of_range("hexadecimal number too large for 32 bits");
    }
    return static_cast<uint32_t>(value);
}

std::u16string CodePointText(uint32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        throw std::out_of_range("not a valid Unicode code point");
    if (codePoint < 0x10000) return std::u16string(1, static_cast<char16_t>(codePoint));
    // Above 0xFFFF a pair is needed: 0x1F600 less 0x10000 is 0xF600, whose top bits 0x3D give
    // 0xD83D and whose low ten bits 0x200 give 0xDE00.
    codePoint -= 0x10000;
    return {static_cast<char16_t>(0xD800 + (codePoint >> 10)), static_cast<char16_t>(0xDC00 + (codePoint & 0x3FF))};
}

} // namespace

int LengthSafe(std::string_view s) { return static_cast<int>(Utf16::Length(s)); }

std::string WithMaxLength(std::string_view s, int maxLength)
{
    if (maxLength < 0 && !s.empty()) throw std::invalid_argument("maxLength must not be negative");
    if (LengthSafe(s) <= maxLength) return std::string(s);
    size_t units = 0, i = 0;
    // The cut falls between whole code points: with a limit of 2, a letter followed by a four-byte
    // character keeps just the letter, since 1 + 2 exceeds 2.
    while (i < s.size()) {
        size_t next = i;
        size_t width = Utf16::Advance(s, next);
        if (units + width > static_cast<size_t>(maxLength)) break;
        units += width;
        i = next;
    }
    return std::string(s.substr(0, i));
}

char16_t GetCharSafe(std::string_view text, int ind)
{
    if (ind < 0) return 0;
    // The whole text is decoded on each call, so a loop over many indexes does better to decode
    // once.
    std::u16string units = Utf16::FromUtf8(text);
    return static_cast<size_t>(ind) < units.size() ? units[ind] : char16_t{0};
}

bool IsLetter(char16_t ch) { return UnicodeCategories::IsLetter(ch); }
bool IsDigit(char16_t ch) { return UnicodeCategories::IsDigit(ch); }
bool IsLetterOrDigit(char16_t ch) { return UnicodeCategories::IsLetterOrDigit(ch); }

int DigitsCount(std::string_view s) { return static_cast<int>(std::count_if(s.begin(), s.end(), IsAsciiDigit)); }

int LowerCaseLettersCount(std::string_view s)
{
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; }));
}

std::string RemoveDigits(std::string_view s)
{
    std::string out(s);
    std::erase_if(out, IsAsciiDigit);
    return out;
}

std::string& InitStringBuilder()
{
    // One per thread: builders on different threads never share text.
    thread_local std::string sb;
    sb.clear();
    return sb;
}

std::string Repeat(std::string_view s, int count)
{
    std::string out;
    // A negative count must not reach the cast, where it would become a huge size.
    if (count > 0) out.reserve(s.size() * static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) out += s;
    return out;
}

int Count(std::string_view s, std::string_view str)
{
    if (str.empty()) throw std::invalid_argument("Count of an empty text");
    int count = 0;
    // Searching on from pos + 1 rather than past the match counts overlaps: "aa" occurs 3 times in
    // "aaaa".
    for (size_t pos = s.find(str); pos != std::string_view::npos; pos = s.find(str, pos + 1)) ++count;
    return count;
}

std::string FirstLine(std::string_view s) { return std::string(s.substr(0, s.find('\n'))); }

std::string GetLineWithCharInd(std::string_view s, int characterInd)
{
    // The empty text is one empty line.
    if (s.empty() && characterInd == 0) return std::string();
    size_t at = characterInd < 0 ? std::string_view::npos : ByteOffsetOfUnit(s, static_cast<size_t>(characterInd));
    if (at == std::string_view::npos) throw std::out_of_range("characterInd outside the text");
    // When at is itself a line feed, rfind finds that one, so start lies just past it and the line
    // comes out empty. In "ab\ncd", index 2 gives start 3 and end 3, while index 3 gives start 3
    // and end 5, which is "cd".
    size_t lineFeedBefore = s.rfind('\n', at);
    size_t start = lineFeedBefore == std::string_view::npos ? 0 : lineFeedBefore + 1;
    size_t lineFeedAfter = s.find('\n', at);
    size_t end = lineFeedAfter == std::string_view::npos ? s.size() : lineFeedAfter + 1;
    std::string_view line = s.substr(start, end - start);
    while (!line.empty() && (line.front() == '\r' || line.front() == '\n')) line.remove_prefix(1);
    while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
    return std::string(line);
}

std::optional<std::string> GetLineWith(std::string_view s, std::string_view text)
{
    size_t pos = s.find(text);
    if (pos == std::string_view::npos) return std::nullopt;
    // find gives a byte offset but the index counts code units, so the text before the match is
    // measured; the two differ after any non-ASCII character.
    return GetLineWithCharInd(s, static_cast<int>(Utf16::Length(s.substr(0, pos))));
}

std::string ReplaceLineWith(std::string_view s, std::string_view text, std::string_view replacingLine)
{
    return ReplaceLineWith(s, text, [&replacingLine](const std::string&) { return std::string(replacingLine); });
}

std::string ReplaceLineWith(std::string_view s, std::string_view text,
                            const std::function<std::string(const std::string&)>& replaceLine)
{
    std::optional<std::string> line = GetLineWith(s, text);
    if (!line) throw std::invalid_argument("ReplaceLineWith: the text is not found");
    if (line->empty()) throw std::invalid_argument("ReplaceLineWith: the line is empty");
    // The line's text is searched for, not its position, so it is replaced inside longer lines
    // too: in "a\nba", replacing the line with "a" by "c" gives "c\nbc". replaceLine runs once.
    return ReplaceAll<char>(s, *line, replaceLine(*line));
}

std::string WithLineEndings(std::string_view text, std::string_view lineEndings)
{
    std::string out;
    bool first = true;
    // Splitting and trimming makes mixed endings uniform without doubling any: "a\r\nb\n" gives
    // "a", "b" and an empty last piece, which keeps the final line ending.
    for (std::string_view piece : Split(text, '\n')) {
        while (!piece.empty() && piece.back() == '\r') piece.remove_suffix(1);
        if (!first) out += lineEndings;
        first = false;
        out += piece;
    }
    return out;
}

std::string ToCrLf(std::string_view text) { return WithLineEndings(text, "\r\n"); }

std::string ToLf(std::string_view text)
{
    std::string out(text);
    // A carriage return without a line feed leaves no break behind: "a\rb" becomes "ab".
    std::erase(out, '\r');
    return out;
}

void CopyToClipboard(const std::string& text) { Engine::Clipboard::SetText(text); }

std::optional<std::string> PasteFromClipboard()
{
    if (!Engine::Clipboard::HasText()) return std::nullopt;
    return Engine::Clipboard::GetText();
}

bool TryParse(std::string_view str, float& result)
{
    std::string text(str);
    // The parser sees points only: "1,5" is passed on as "1.5", and "1,000" as "1.000", not as a
    // thousand.
    std::replace(text.begin(), text.end(), ',', '.');
    return InvariantNumbers::TryParseFloat(text, result);
}

bool TryParse(std::string_view str, double& result)
{
    std::string text(str);
    std::replace(text.begin(), text.end(), ',', '.');
    return InvariantNumbers::TryParseDouble(text, result);
}

bool VersionGreaterEquals(std::string_view minVersion, std::string_view checkedVersion)
{
    // The suffix goes before the split, so points inside it make no parts: "2.1.0-preview.4"
    // leaves 2, 1 and 0.
    auto cut = [](std::string_view version) { return version.substr(0, version.find("-preview")); };
    std::vector<std::string_view> minParts = Split(cut(minVersion), '.');
    std::vector<std::string_view> checkedParts = Split(cut(checkedVersion), '.');
    for (size_t i = 0; i < minParts.size(); ++i) {
        if (i >= checkedParts.size()) return false;
        int32_t minPart = 0, checkedPart = 0;
        if (!InvariantNumbers::TryParseInt32(minParts[i], minPart) ||
            !InvariantNumbers::TryParseInt32(checkedParts[i], checkedPart)) {
            throw std::invalid_argument("cant parse verisons: " + std::string(minVersion) + " or " +
                                        std::string(checkedVersion));
        }
        // The first unequal part decides and later parts are not even parsed: against a minimum of
        // 1.9.2, 1.10 passes because 10 is more than 9.
        if (checkedPart < minPart) return false;
        if (checkedPart > minPart) return true;
    }
    return true;
}

int LevenshteinDistance(std::string_view s, std::string_view t)
{
    std::u16string a = Utf16::FromUtf8(s), b = Utf16::FromUtf8(t);
    const size_t n = a.size(), m = b.size();
    if (n == 0) return static_cast<int>(m);
    if (m == 0) return static_cast<int>(n);

    // The call's own work matrix, so that calls may run at once on several threads.
    const size_t columns = m + 1;
    // Cell (i, j) is the distance between the first i units of a and the first j of b, stored row
    // by row; memory grows with the product of both lengths.
    std::vector<int> d((n + 1) * columns, 0);
    auto at = [&d, columns](size_t i, size_t j) -> int& { return d[i * columns + j]; };
    for (size_t i = 0; i <= n; ++i) at(i, 0) = static_cast<int>(i);
    for (size_t j = 0; j <= m; ++j) at(0, j) = static_cast<int>(j);
    for (size_t i = 1; i <= n; ++i) {
        for (size_t j = 1; j <= m; ++j) {
            int cost = a[i - 1] == b[j - 1] ? 0 : 1;
            // The cheapest of a removal, an insertion, and a substitution or match. For "ab" and
            // "ac" the last cell is min(1 + 1, 1 + 1, 0 + 1) = 1.
            at(i, j) = std::min({at(i - 1, j) + 1, at(i, j - 1) + 1, at(i - 1, j - 1) + cost});
        }
    }
    return at(n, m);
}

std::string WithUTF32Support(std::string_view str)
{
    // Malformed bytes become U+FFFD here and so in the result, even when there is no escape.
    std::u16string text = Utf16::FromUtf8(str);
    for (;;) {
        // The first "0x" is also the farthest from the end, so when too little follows it, no
        // later one has enough.
        size_t i = text.find(u"0x");
        // At least two characters must follow "0x".
        if (i == std::u16string::npos || i + 3 >= text.size()) break;
        // The first character after "0x" is taken whatever it is, and ParseHex judges it. For
        // "0x1F600!" length grows from 3 to 7 and stops at "!".
        size_t length = 3;
        while (i + length < text.size() && UnicodeCategories::IsLetterOrDigit(text[i + length])) ++length;
        std::u16string run = text.substr(i, length);
        uint32_t value = ParseHex(run);
        // Each round replaces at least three units with at most two, so the loop ends.
        text = ReplaceAll<char16_t>(text, run, CodePointText(value));
    }
    return Utf16::ToUtf8(text);
}

} // namespace HalvornTools::StringUtils
