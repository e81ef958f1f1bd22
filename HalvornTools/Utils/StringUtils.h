#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Text helpers: null-safe tests and cuts, counting, lines and line endings, the clipboard,
// number parsing that accepts "," as the decimal separator, version comparison, edit distance
// and hexadecimal code-point escapes. Texts are UTF-8; where a length, an index or a character
// is involved it counts UTF-16 code units. A missing text is an empty std::optional.
namespace HalvornTools::StringUtils {

inline constexpr std::string_view OSLineEnding = "\r\n";

template <class O>
concept OptionalText = std::same_as<std::remove_cvref_t<O>, std::optional<std::string>>;

inline bool IsNullOrEmpty(std::string_view str) { return str.empty(); }
// A null C string is a missing text (a std::string_view cannot be made from it).
inline bool IsNullOrEmpty(const char* str) { return !str || !*str; }
template <OptionalText O>
bool IsNullOrEmpty(const O& str)
{
    return !str || str->empty();
}

inline std::string ToPrintable(std::string_view str, std::string_view whenNullOrEmpty = "NullOrEmpty")
{
    return std::string(str.empty() ? whenNullOrEmpty : str);
}
inline std::string ToPrintable(const char* str, std::string_view whenNullOrEmpty = "NullOrEmpty")
{
    return IsNullOrEmpty(str) ? std::string(whenNullOrEmpty) : std::string(str);
}
template <OptionalText O>
std::string ToPrintable(const O& str, std::string_view whenNullOrEmpty = "NullOrEmpty")
{
    return str ? ToPrintable(std::string_view(*str), whenNullOrEmpty) : std::string(whenNullOrEmpty);
}

// Length in UTF-16 code units; 0 for a missing text.
int LengthSafe(std::string_view s);
template <OptionalText O>
int LengthSafe(const O& s)
{
    return s ? LengthSafe(std::string_view(*s)) : 0;
}

// The first maxLength code units when s is longer (a surrogate pair cut in half is dropped);
// otherwise s. std::invalid_argument for a negative maxLength on a non-empty text.
std::string WithMaxLength(std::string_view s, int maxLength);
template <OptionalText O>
std::optional<std::string> WithMaxLength(const O& s, int maxLength)
{
    if (!s) return std::nullopt;
    return WithMaxLength(std::string_view(*s), maxLength);
}

inline std::string If(std::string_view str, bool condition) { return condition ? std::string(str) : std::string(); }

// The code unit at ind, or 0 outside the text.
char16_t GetCharSafe(std::string_view text, int ind);

// Unicode letter and decimal-digit tests of one code unit.
bool IsLetter(char16_t ch);
bool IsDigit(char16_t ch);
bool IsLetterOrDigit(char16_t ch);

// ASCII digits "[0-9]" and lower-case letters "[a-z]" only.
int DigitsCount(std::string_view s);
template <OptionalText O>
int DigitsCount(const O& s)
{
    return s ? DigitsCount(std::string_view(*s)) : 0;
}
int LowerCaseLettersCount(std::string_view s);
template <OptionalText O>
int LowerCaseLettersCount(const O& s)
{
    return s ? LowerCaseLettersCount(std::string_view(*s)) : 0;
}
inline bool HasDigits(std::string_view s) { return DigitsCount(s) > 0; }
template <OptionalText O>
bool HasDigits(const O& s)
{
    return DigitsCount(s) > 0;
}
std::string RemoveDigits(std::string_view s);

// This thread's scratch builder, emptied. Finish with its text before anything else on the
// thread uses it.
std::string& InitStringBuilder();

// s count times (empty when count <= 0 or s is missing).
std::string Repeat(std::string_view s, int count);
template <OptionalText O>
std::string Repeat(const O& s, int count)
{
    return s ? Repeat(std::string_view(*s), count) : std::string();
}

// Occurrences of str in s, overlapping ones included. std::invalid_argument for an empty str.
int Count(std::string_view s, std::string_view str);

// The part before the first line feed.
std::string FirstLine(std::string_view s);

// The line holding the code unit at characterInd, without its line-end characters; the empty
// line when characterInd points at a line feed, and for index 0 of the empty text.
// std::out_of_range for any other index outside s.
std::string GetLineWithCharInd(std::string_view s, int characterInd);

// The line of the first occurrence of text, or none.
std::optional<std::string> GetLineWith(std::string_view s, std::string_view text);

// s with every occurrence of GetLineWith(s, text) replaced; std::invalid_argument when text is
// not found or its line is empty.
std::string ReplaceLineWith(std::string_view s, std::string_view text, std::string_view replacingLine);
std::string ReplaceLineWith(std::string_view s, std::string_view text,
                            const std::function<std::string(const std::string&)>& replaceLine);

// Split at line feeds, trailing carriage returns dropped from every piece, joined with lineEndings.
std::string WithLineEndings(std::string_view text, std::string_view lineEndings);
std::string ToCrLf(std::string_view text);
// Every carriage return removed.
std::string ToLf(std::string_view text);

// The system clipboard. PasteFromClipboard gives none when there is nothing to paste.
void CopyToClipboard(const std::string& text);
std::optional<std::string> PasteFromClipboard();

// "," and "." both work as the decimal separator; white space, a sign, parentheses, an
// exponent and the currency sign are accepted. A "," used to group thousands makes the text
// invalid ("1,000.5" fails).
bool TryParse(std::string_view str, float& result);
bool TryParse(std::string_view str, double& result);

// Whether checkedVersion is at least minVersion: "-preview..." is cut, parts split at "." and
// compared as numbers; extra parts of checkedVersion do not matter. std::invalid_argument for a
// part that is not a number.
bool VersionGreaterEquals(std::string_view minVersion, std::string_view checkedVersion);

// Case-sensitive edit distance over UTF-16 code units.
int LevenshteinDistance(std::string_view s, std::string_view t);

// Replaces escapes "0x" + hexadecimal code point (ended by a character that is neither letter
// nor digit, or by the end of the text) with the character: "0x1F600!" gives the grinning face
// and "!". std::invalid_argument for an escape that is not a hexadecimal number, std::out_of_range
// for one that is not a valid code point.
std::string WithUTF32Support(std::string_view str);

} // namespace HalvornTools::StringUtils
