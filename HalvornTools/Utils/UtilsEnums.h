#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// The declared values and names of an enumeration, found at compile time by asking the compiler
// to name each candidate value. Values from -128 to 255 are found; an enumeration with values
// elsewhere specialises EnumRange.
namespace HalvornTools {

template <class E>
struct EnumRange {
    static constexpr int min = -128;
    static constexpr int max = 255;
};

namespace Detail {

template <auto V>
constexpr std::string_view EnumProbe()
{
    // "... [with auto V = Color::Red]" for a declared value, "... [with auto V = (Color)5]" otherwise.
    std::string_view name = __PRETTY_FUNCTION__;
    size_t start = name.find("V = ");
    if (start == std::string_view::npos) return {};
    start += 4;
    size_t end = name.find_first_of(";]", start);
    return name.substr(start, end - start);
}

template <auto V>
constexpr std::string_view EnumValueName()
{
    constexpr std::string_view probe = EnumProbe<V>();
    if (probe.empty() || probe.front() == '(') return {};
    size_t colon = probe.rfind("::");
    return colon == std::string_view::npos ? probe : probe.substr(colon + 2);
}

template <class E>
constexpr auto UnsignedValue(E value)
{
    return static_cast<std::make_unsigned_t<std::underlying_type_t<E>>>(static_cast<std::underlying_type_t<E>>(value));
}

template <class E, int... I>
constexpr auto FindEnumValues(std::integer_sequence<int, I...>)
{
    constexpr int min = EnumRange<E>::min;
    constexpr bool declared[] = {!EnumValueName<static_cast<E>(min + I)>().empty()...};
    constexpr size_t candidates = sizeof...(I);
    std::array<E, candidates> found{};
    size_t count = 0;
    for (size_t i = 0; i < candidates; ++i) {
        if (!declared[i]) continue;
        E value = static_cast<E>(min + static_cast<int>(i));
        bool seen = false;
        for (size_t k = 0; k < count; ++k) seen |= found[k] == value;
        if (!seen) found[count++] = value;
    }
    // Ascending by value read as an unsigned number, as the values are listed elsewhere too.
    for (size_t i = 1; i < count; ++i) {
        for (size_t k = i; k > 0 && UnsignedValue(found[k]) < UnsignedValue(found[k - 1]); --k) {
            E t = found[k];
            found[k] = found[k - 1];
            found[k - 1] = t;
        }
    }
    return std::pair{found, count};
}

template <class E>
inline constexpr auto enumValuesFound =
    FindEnumValues<E>(std::make_integer_sequence<int, EnumRange<E>::max - EnumRange<E>::min + 1>());

template <class E>
inline constexpr auto enumValues = [] {
    std::array<E, enumValuesFound<E>.second> values{};
    for (size_t i = 0; i < values.size(); ++i) values[i] = enumValuesFound<E>.first[i];
    return values;
}();

template <class E, size_t... I>
constexpr auto EnumNames(std::index_sequence<I...>)
{
    return std::array<std::string_view, sizeof...(I)>{EnumValueName<enumValues<E>[I]>()...};
}

template <class E>
inline constexpr auto enumNames = EnumNames<E>(std::make_index_sequence<enumValues<E>.size()>());

} // namespace Detail

namespace Detail {
template <class E>
concept EnumType = std::is_enum_v<E>;
} // namespace Detail

namespace Utils {

// A new list of every declared value, ascending by value read as unsigned.
template <Detail::EnumType E>
std::vector<E> EnumValues()
{
    return std::vector<E>(Detail::enumValues<E>.begin(), Detail::enumValues<E>.end());
}

// The declared name of a value ("Red"), or none for a value that is not declared.
template <Detail::EnumType E>
constexpr std::optional<std::string_view> EnumName(E value)
{
    const auto& values = Detail::enumValues<E>;
    for (size_t i = 0; i < values.size(); ++i) {
        if (values[i] == value) return Detail::enumNames<E>[i];
    }
    return std::nullopt;
}

template <Detail::EnumType E, class F>
void ForEach(F action)
{
    for (E value : Detail::enumValues<E>) std::invoke(action, value);
}

template <Detail::EnumType E>
constexpr bool EnumEquals(E a, E b)
{
    return a == b;
}

} // namespace Utils

} // namespace HalvornTools
