/*
 * Turns values into text that does not depend on the locale and puts such texts into numbered
 * placeholders. The arguments reach FormatList already converted, and it scans the format once
 * from left to right. Braces inside an argument are therefore copied as they are and never
 * expanded.
 */
#include "platform/engine/Format.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace Engine {

namespace {

// Shortest round-trip digits, laid out like the class library the game's texts come from:
// plain notation for decimal exponents in [-5, 15), else "d.dddE+XX".
template <typename F>
std::string FloatText(F value)
{
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    if (value == 0) return std::signbit(value) ? "-0" : "0";

    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    // to_chars writes no terminating null, which atoi below needs, so the digits are copied into a
    // string first.
    std::string sci(buffer, result.ptr);
    auto ePos = sci.find('e');
    int exponent = std::atoi(sci.c_str() + ePos + 1);
    // 1e14 prints as "100000000000000" but 1e15 as "1E+15"; 0.00001 stays plain while 0.000001
    // becomes "1E-06".
    if (exponent >= -5 && exponent < 15) {
        result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
        return std::string(buffer, result.ptr);
    }
    std::string mantissa = sci.substr(0, ePos);
    std::string expDigits = std::to_string(std::abs(exponent));
    // Parsing the exponent dropped its leading zero, so 6 is padded back to "06".
    if (expDigits.size() < 2) expDigits.insert(0, "0");
    return mantissa + "E" + (exponent < 0 ? "-" : "+") + expDigits;
}

} // namespace

std::string ToText(bool value) { return value ? "True" : "False"; }
std::string ToText(double value) { return FloatText(value); }
std::string ToText(float value) { return FloatText(value); }
std::string ToText(long long value) { return std::to_string(value); }
std::string ToText(unsigned long long value) { return std::to_string(value); }

std::string FormatList(std::string_view format, std::initializer_list<std::string> args)
{
    // An initializer_list has no indexing, so pointers are gathered; the strings outlive this
    // call.
    std::vector<const std::string*> list;
    for (const auto& arg : args) list.push_back(&arg);

    std::string out;
    out.reserve(format.size() + 16);
    for (std::size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces are tested before placeholders, so "{{0}}" gives "{0}" and not the first
        // argument.
        if (c == '{' && i + 1 < format.size() && format[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        if (c == '}' && i + 1 < format.size() && format[i + 1] == '}') {
            out += '}';
            ++i;
            continue;
        }
        if (c == '{') {
            std::size_t close = format.find('}', i + 1);
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view inner = format.substr(i + 1, close - i - 1);
                std::size_t index = 0;
                auto [ptr, ec] = std::from_chars(inner.data(), inner.data() + inner.size(), index);
                // The number must fill the whole placeholder: "{0}" matches, while "{0:x}" and
                // "{-1}" do not.
                if (ec == std::errc() && ptr == inner.data() + inner.size() && index < list.size()) {
                    out += *list[index];
                    i = close;
                    continue;
                }
            }
        }
        // For a malformed placeholder only its "{" is copied and the scan goes on right behind it,
        // so in "{a{0}" the inner "{0}" is still replaced.
        out += c;
    }
    return out;
}

} // namespace Engine
