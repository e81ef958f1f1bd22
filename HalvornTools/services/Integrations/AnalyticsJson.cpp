/*
 * Turns event parameters into one JSON object for the back ends to send. ToParameterMap walks the
 * pairs and rejects repeats, while ToJson picks the JSON type from what each boxed value holds.
 */
#include "HalvornTools/services/Integrations/AnalyticsJson.h"

#include <stdexcept>
#include <type_traits>
#include <variant>

namespace HalvornTools::Integrations {

namespace {

nlohmann::ordered_json ToJson(const Reflect::Value& value)
{
    return std::visit(
        [&value](const auto& held) -> nlohmann::ordered_json {
            using T = std::decay_t<decltype(held)>;
            // The order of the branches matters: char16_t is also an arithmetic type, so tested
            // later u'A' would come out as 65 instead of text.
            if constexpr (std::is_same_v<T, std::monostate>) return nullptr;
            else if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) return held;
            else if constexpr (std::is_same_v<T, char16_t>) return value.ToString();
            else if constexpr (std::is_arithmetic_v<T>) return held;
            else return value.ToString();
        },
        value.storage());
}

} // namespace

nlohmann::ordered_json ToParameterMap(const Analytics::AnalyticsParameters& parameters)
{
    // A default-constructed value would be null, so without parameters the result would not be an
    // empty object.
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    for (const auto& [name, value] : parameters) {
        // Tested before writing, since operator[] would silently replace the earlier value.
        if (map.contains(name)) throw std::invalid_argument("The event parameter " + name + " is given twice");
        map[name] = ToJson(value);
    }
    return map;
}

} // namespace HalvornTools::Integrations
