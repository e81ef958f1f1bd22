#pragma once

#include "HalvornTools/Utils/InvariantNumbers.h"
#include "HalvornTools/Utils/UtilsEnums.h"
#include "HalvornTools/Utils/UtilsNumbers.h"
#include "HalvornTools/Utils/UtilsTraits.h"
#include "platform/engine/Format.h"

#include <cstddef>
#include <functional>
#include <ranges>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// One-line texts of collections for logs, debug pages and save-data descriptions.
namespace HalvornTools::Utils {

// An item's own text: nothing for a null item, the declared name of an enumeration value (its
// number when undeclared), doubles in the general 15-digit and floats in the 7-digit format,
// "[key, value]" for a pair, and otherwise what the log shows for the value.
template <class T>
std::string ItemText(const T& item)
{
    if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return {};
    } else if constexpr (std::is_convertible_v<const T&, std::string_view> || std::is_same_v<T, char>) {
        return Engine::ToText(item);
    } else if constexpr (Detail::IsOptional<T>::value) {
        return item ? ItemText(*item) : std::string();
    } else if constexpr (std::is_pointer_v<T> || Detail::IsSmartPointer<T>::value) {
        return item ? ItemText(*item) : std::string();
    } else if constexpr (std::is_same_v<T, double>) {
        return InvariantNumbers::FormatGeneral(item, 15);
    } else if constexpr (std::is_same_v<T, float>) {
        return InvariantNumbers::FormatGeneral(item, 7);
    } else if constexpr (std::is_enum_v<T>) {
        if (auto name = EnumName(item)) return std::string(*name);
        return Engine::ToText(static_cast<std::underlying_type_t<T>>(item));
    } else if constexpr (requires { item.first; item.second; }) {
        return "[" + ItemText(item.first) + ", " + ItemText(item.second) + "]";
    } else {
        return Engine::ToText(item);
    }
}

// The items' texts joined by separator; whenNoItems when nothing was printed. toString, when
// given, replaces an item's own text; filter, when given, skips the items it rejects. Walking
// stops once maxCount items were printed (-1: no limit; the test follows the append, so 0 still
// prints one item). Nothing marks a cut list.
template <std::ranges::input_range R, class ToText = std::nullptr_t, class Filter = std::nullptr_t>
std::string PrintCollection(R&& items, std::string_view separator = ", ", std::string_view whenNoItems = "NoItems",
                            int maxCount = -1, ToText toString = nullptr, Filter filter = nullptr)
{
    std::string sb = GetPCSB();
    int printed = 0;
    for (auto&& item : items) {
        if constexpr (!std::is_null_pointer_v<Filter>) {
            if (!Detail::IsMissingCallback(filter) && !std::invoke(filter, item)) continue;
        }
        if (printed > 0) sb += separator;
        bool custom = false;
        if constexpr (!std::is_null_pointer_v<ToText>) {
            if (!Detail::IsMissingCallback(toString)) {
                sb += std::invoke(toString, item);
                custom = true;
            }
        }
        // Through the value type, so proxies such as std::vector<bool>'s print as their values.
        if (!custom) sb += ItemText(static_cast<const Detail::Item<R>&>(item));
        ++printed;
        if (maxCount != -1 && printed >= maxCount) break;
    }
    if (printed == 0) sb += whenNoItems;
    std::string text = sb;
    ReturnPCSB(std::move(sb));
    return text;
}

} // namespace HalvornTools::Utils
