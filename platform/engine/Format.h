#pragma once

#include <concepts>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

namespace Engine {

// The text of one value as the log and its "{0}" placeholders show it: integers in decimal,
// floating point numbers in their shortest round-trip form with a "." separator whatever the
// locale ("0.1", "1E+20"), bools as "True" / "False", types with a ToString() member or an
// operator<< through those.
std::string ToText(bool value);
std::string ToText(double value);
std::string ToText(float value);
std::string ToText(long long value);
std::string ToText(unsigned long long value);
inline std::string ToText(const std::string& value) { return value; }
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const char* value) { return value ? value : ""; }
inline std::string ToText(char value) { return std::string(1, value); }

template <typename T>
    requires std::is_integral_v<T> && (!std::is_same_v<T, bool>) && (!std::is_same_v<T, char>)
std::string ToText(T value)
{
    if constexpr (std::is_signed_v<T>)
        return ToText(static_cast<long long>(value));
    else
        return ToText(static_cast<unsigned long long>(value));
}

template <typename T>
    requires std::is_enum_v<T>
std::string ToText(T value)
{
    return ToText(static_cast<std::underlying_type_t<T>>(value));
}

template <typename T>
    requires requires(const T& v) { { v.ToString() } -> std::convertible_to<std::string>; }
std::string ToText(const T& value)
{
    return value.ToString();
}

template <typename T>
    requires(!requires(const T& v) { v.ToString(); }) && (!std::is_arithmetic_v<T>) && (!std::is_enum_v<T>) &&
            (!std::is_convertible_v<T, std::string_view>) &&
            requires(std::ostream& out, const T& v) { out << v; }
std::string ToText(const T& value)
{
    std::ostringstream out;
    out.imbue(std::locale::classic());
    out << value;
    return out.str();
}

// Replaces "{0}", "{1}", ... with the texts of the arguments; "{{" and "}}" are literal
// braces. A placeholder whose index has no argument, or that is malformed, is left as it is,
// so a wrong format never throws out of a log call.
std::string FormatList(std::string_view format, std::initializer_list<std::string> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args)
{
    return FormatList(format, {ToText(args)...});
}

} // namespace Engine
