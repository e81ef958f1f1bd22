/*
 * Turns floats into locale-independent text for the ToString methods of the math types.
 */
#pragma once

#include <charconv>
#include <initializer_list>
#include <string>

namespace Engine::Detail {

// Two decimals with a "." separator whatever the C locale says.
inline std::string FormatNumber(float value)
{
    // Ample for fixed notation: the longest finite float needs 43 characters (sign, 39 digits,
    // point, two decimals), so the conversion cannot run out of room.
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 2);
    return std::string(buffer, result.ptr);
}

// "(1.00, 2.00)"
inline std::string FormatComponents(std::initializer_list<float> values)
{
    std::string text = "(";
    bool first = true;
    for (float value : values) {
        if (!first) text += ", ";
        first = false;
        text += FormatNumber(value);
    }
    text += ")";
    return text;
}

} // namespace Engine::Detail
