/*
 * Turns a float or double into text by taking the shortest round-trip digits from std::to_chars in
 * scientific form and laying them out again in plain or exponent notation. FormatSingle and
 * FormatDouble share one template and differ in the number of integer digits at which the notation
 * switches.
 */
#include "platform/reflect/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Reflect {

namespace {

template <class T>
std::string Format(T value, int precision)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "∞" : "-∞";
    // Zero is settled here because its sign is kept as text and the digit layout below is meant
    // for a nonzero leading digit.
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    std::string text(buffer, result.ptr);

    std::string sign;
    if (text[0] == '-') {
        sign = "-";
        text.erase(0, 1);
    }
    std::size_t ePos = text.find('e');
    int exponent = std::atoi(text.c_str() + ePos + 1);
    std::string digits;
    for (std::size_t i = 0; i < ePos; ++i)
        if (text[i] != '.') digits.push_back(text[i]);

    // For 1500 the text is "1.5e+03", so digits is "15", exponent 3 and scale 4.
    int scale = exponent + 1; // digits before the decimal point
    if (scale > precision || scale < -3) {
        std::string out = sign + digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        int magnitude = std::abs(exponent);
        out += exponent < 0 ? "E-" : "E+";
        if (magnitude < 10) out += "0";
        out += std::to_string(magnitude);
        return out;
    }
    std::string out;
    // With digits "15", scale -1 gives "0.015", scale 4 pads to "1500" and scale 1 splits into
    // "1.5".
    if (scale <= 0) {
        out = "0." + std::string(static_cast<std::size_t>(-scale), '0') + digits;
    } else if (static_cast<std::size_t>(scale) >= digits.size()) {
        out = digits + std::string(static_cast<std::size_t>(scale) - digits.size(), '0');
    } else {
        out = digits.substr(0, static_cast<std::size_t>(scale)) + "." + digits.substr(static_cast<std::size_t>(scale));
    }
    return sign + out;
}

} // namespace

std::string FormatSingle(float value) { return Format(value, 7); }
std::string FormatDouble(double value) { return Format(value, 15); }

} // namespace Reflect
