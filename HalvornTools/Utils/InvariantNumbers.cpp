/*
 * Converts numbers to and from text with std::to_chars and std::from_chars, which ignore the
 * locale. Real numbers are parsed in two stages: Normalize strips white space, signs, parentheses
 * and currency signs down to a plain unsigned number, and TryParseReal converts that and puts the
 * sign back. Formatting takes rounded digits and an exponent from scientific notation and lays
 * them out again by hand. The parse functions set the result to 0 before reading, so a failed
 * parse leaves 0 there.
 */
#include "HalvornTools/Utils/InvariantNumbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace HalvornTools::InvariantNumbers {

namespace {

bool IsNumberWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

constexpr std::string_view currencySign = "\xC2\xA4";

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && IsNumberWhite(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNumberWhite(text.back())) text.remove_suffix(1);
    return text;
}

// Reads the number's pattern and writes its unsigned part as "digits[.digits][e[-]digits]" into
// normalized, the sign into negative; false when the text is not a number.
bool Normalize(std::string_view s, std::string& normalized, bool& negative)
{
    size_t i = 0;
    bool haveSign = false, parenthesis = false, currency = false;
    negative = false;

    while (i < s.size()) {
        char c = s[i];
        // White space may precede the sign but follow it only once a currency sign was read: " -5"
        // passes, while "- 5" stops here and fails for want of digits.
        if (IsNumberWhite(c) && (!haveSign || currency)) {
            ++i;
        } else if (!haveSign && (c == '+' || c == '-')) {
            haveSign = true;
            negative = c == '-';
            ++i;
        } else if (!haveSign && c == '(') {
            // The parenthesis counts as the sign, so "(-5)" and "(5-)" are both refused.
            haveSign = parenthesis = true;
            negative = true;
            ++i;
        } else if (!currency && s.substr(i).starts_with(currencySign)) {
            currency = true;
            i += currencySign.size();
        } else {
            break;
        }
    }

    std::string digits;
    bool anyDigit = false;
    while (i < s.size() && IsDigit(s[i])) {
        digits += s[i++];
        anyDigit = true;
    }
    if (i < s.size() && s[i] == '.') {
        digits += '.';
        ++i;
        while (i < s.size() && IsDigit(s[i])) {
            digits += s[i++];
            anyDigit = true;
        }
    }
    // Refuses a lone "." and ensures digits is not empty for back() and front(). The next two
    // lines turn "5." into "5" and ".5" into "0.5".
    if (!anyDigit) return false;
    if (digits.back() == '.') digits.pop_back();
    if (digits.front() == '.') digits.insert(digits.begin(), '0');

    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
            if (s[j] == '-') exponent += '-';
            ++j;
        }
        if (j < s.size() && IsDigit(s[j])) {
            while (j < s.size() && IsDigit(s[j])) exponent += s[j++];
            digits += exponent;
            i = j;
        }
        // An "e" without digits is left unread and fails below as a trailing character.
    }

    while (i < s.size()) {
        char c = s[i];
        if (IsNumberWhite(c)) {
            ++i;
        } else if (!haveSign && (c == '+' || c == '-')) {
            // A trailing sign counts only when none led: "5-" is -5, "-5-" fails.
            haveSign = true;
            negative = c == '-';
            ++i;
        } else if (parenthesis && c == ')') {
            parenthesis = false;
            ++i;
        } else if (!currency && s.substr(i).starts_with(currencySign)) {
            currency = true;
            i += currencySign.size();
        } else if (c == '\0') {
            ++i;
        } else {
            return false;
        }
    }
    // Still set when the closing one never came, as in "(5".
    if (parenthesis) return false;

    normalized = std::move(digits);
    return true;
}

// True when the normalized, non-negative text stands for a number below 1 (so an out-of-range
// result is an underflow, not an overflow).
bool IsBelowOne(const std::string& normalized)
{
    size_t ePos = normalized.find('e');
    std::string_view mantissa = std::string_view(normalized).substr(0, ePos);
    long long exponent = 0;
    if (ePos != std::string::npos) {
        std::string_view e = std::string_view(normalized).substr(ePos + 1);
        bool neg = !e.empty() && e.front() == '-';
        if (neg) e.remove_prefix(1);
        for (char c : e) {
            exponent = exponent * 10 + (c - '0');
            // Stops before a long run of exponent digits can overflow the integer.
            if (exponent > 1000000) break;
        }
        if (neg) exponent = -exponent;
    }
    // Decimal position of the first significant digit.
    size_t point = mantissa.find('.');
    size_t intLength = point == std::string_view::npos ? mantissa.size() : point;
    long long firstDigitPower = 0;
    size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos) return true;
    if (first < intLength) {
        firstDigitPower = static_cast<long long>(intLength - first - 1);
    } else {
        firstDigitPower = -static_cast<long long>(first - intLength);
    }
    // "0.001e-400" gives -3 - 400 = -403, so it is below 1; "12e400" gives 1 + 400 = 401, so it is
    // not.
    return firstDigitPower + exponent < 0;
}

template <class T>
bool TryParseReal(std::string_view text, T& result)
{
    result = 0;
    std::string normalized;
    bool negative = false;
    // The words are tried only after the number pattern fails, and exactly as spelled: "infinity"
    // and "+Infinity" are refused.
    if (!Normalize(text, normalized, negative)) {
        std::string_view trimmed = Trim(text);
        if (trimmed == "Infinity") {
            result = std::numeric_limits<T>::infinity();
        } else if (trimmed == "-Infinity") {
            result = -std::numeric_limits<T>::infinity();
        } else if (trimmed == "NaN") {
            result = std::numeric_limits<T>::quiet_NaN();
        } else {
            return false;
        }
        return true;
    }

    T value{};
    auto [ptr, ec] = std::from_chars(normalized.data(), normalized.data() + normalized.size(), value,
                                     std::chars_format::general);
    if (ptr != normalized.data() + normalized.size()) return false;
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same code and leaves value alone, so
        // the text itself must tell which it was.
        if (!IsBelowOne(normalized)) return false;
        value = 0;
    } else if (ec != std::errc()) {
        return false;
    } else if (std::isinf(value)) {
        return false;
    }
    result = negative ? -value : value;
    return true;
}

} // namespace

std::string FormatInt(int64_t value)
{
    char buffer[24];
    // to_chars writes no terminating null, so the end comes from result.ptr; the longest int64_t
    // text is 20 characters.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string FormatGeneral(double value, int precision)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // Also catches negative zero, which to_chars would write with a sign.
    if (value == 0) return "0";
    if (precision < 1) precision = 1;

    char buffer[64];
    // One digit before the point and precision - 1 after it make precision digits, and the
    // exponent already reflects the rounding: 999.96 at precision 4 is "1.000e+03" and comes out
    // as "1000".
    auto written = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, precision - 1);
    std::string_view text(buffer, written.ptr - buffer);

    bool negative = text.front() == '-';
    if (negative) text.remove_prefix(1);
    size_t ePos = text.find('e');
    std::string digits;
    for (char c : text.substr(0, ePos)) {
        if (c != '.') digits += c;
    }
    int exponent = 0;
    std::string_view exponentText = text.substr(ePos + 1);
    // from_chars accepts a "-" but no "+", so the plus is stepped over.
    std::from_chars(exponentText.data() + (exponentText.front() == '+' ? 1 : 0),
                    exponentText.data() + exponentText.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    if (exponent > -5 && exponent < precision) {
        if (exponent >= 0) {
            size_t intDigits = static_cast<size_t>(exponent) + 1;
            if (digits.size() <= intDigits) {
                out += digits;
                out.append(intDigits - digits.size(), '0');
            } else {
                // 1234.5 at precision 6 has digits "12345" and exponent 3, so four digits go
                // before the point.
                out.append(digits, 0, intDigits);
                out += '.';
                out.append(digits, intDigits);
            }
        } else {
            out += "0.";
            // 0.00012 has digits "12" and exponent -4: three zeros, then the digits.
            out.append(static_cast<size_t>(-exponent - 1), '0');
            out += digits;
        }
    } else {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        out += exponent < 0 ? "E-" : "E+";
        int magnitude = exponent < 0 ? -exponent : exponent;
        // Pads to at least two digits: -5 prints as "E-05", 100 as "E+100".
        if (magnitude < 10) out += '0';
        out += FormatInt(magnitude);
    }
    return out;
}

bool TryParseDouble(std::string_view text, double& result) { return TryParseReal(text, result); }

// T is float here, so the text is rounded once, straight to float, and "1e39" fails although it
// fits a double.
bool TryParseFloat(std::string_view text, float& result) { return TryParseReal(text, result); }

bool TryParseInt32(std::string_view text, int32_t& result)
{
    result = 0;
    text = Trim(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty() || !IsDigit(text.front())) return false;
    int64_t value = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        value = value * 10 + (c - '0');
        // Lets one past the maximum through, since the sign is applied later: "-2147483648" passes
        // and "2147483648" fails below. Returning here also keeps value from overflowing on long
        // digit runs.
        if (value > int64_t(std::numeric_limits<int32_t>::max()) + 1) return false;
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min()) return false;
    result = static_cast<int32_t>(value);
    return true;
}

} // namespace HalvornTools::InvariantNumbers
