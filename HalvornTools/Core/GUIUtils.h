#pragma once

#include "HalvornTools/Utils/UtilsEnums.h"

#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

// Ready-made fields for the immediate-mode GUI (Dear ImGui; see ImGuiLayer), drawn into the
// current window and reporting the user's edit in the same pass. A negative width leaves a
// control its natural width. Fields are told apart by their title or options: draw two alike
// ones under ImGui::PushID.
namespace HalvornTools::GUIUtils {

// A button labelled name that opens url when pressed.
void URL(const std::string& name, const std::string& url);

// A toolbar of options with the first one equal to val selected (none when val is not among
// them); the option selected after this pass, or "" when none is.
std::string Toolbar(const std::string& val, const std::vector<std::string>& options, float width = -1);

namespace Detail {
struct OptionsData {
    std::vector<int> values;
    std::vector<std::string> names;
};
// Values and names of an enumeration, filled on the first query for each type.
std::unordered_map<std::type_index, OptionsData>& OptionsDataCache();
// The index of the button pressed in this pass, else selected.
int DrawToolbar(int selected, const std::vector<std::string>& names, float width);
} // namespace Detail

template <typename T>
struct OptionsData {
    std::vector<T> values;
    std::vector<std::string> names;
    int index = -1;
};

// T's values in ascending order, their names, and the first position of currValue (-1 when
// it is not a declared value).
template <typename T>
OptionsData<T> GetOptionsData(T currValue)
{
    static_assert(std::is_enum_v<T> && sizeof(std::underlying_type_t<T>) == sizeof(int),
                  "toolbar values are compared as 32-bit integers");
    auto& cache = Detail::OptionsDataCache();
    auto it = cache.find(typeid(T));
    if (it == cache.end()) {
        Detail::OptionsData data;
        for (T value : Utils::EnumValues<T>()) {
            data.values.push_back(static_cast<int>(value));
            data.names.emplace_back(*Utils::EnumName(value));
        }
        it = cache.emplace(typeid(T), std::move(data)).first;
    }
    OptionsData<T> result;
    for (int value : it->second.values) result.values.push_back(static_cast<T>(value));
    result.names = it->second.names;
    for (std::size_t i = 0; i < it->second.values.size(); ++i) {
        if (it->second.values[i] == static_cast<int>(currValue)) {
            result.index = static_cast<int>(i);
            break;
        }
    }
    return result;
}

// A toolbar of T's value names with val selected; the value selected after this pass (val
// itself when it is not a declared value and nothing is pressed).
template <typename T>
T Toolbar(T val, float width = -1)
{
    OptionsData<T> data = GetOptionsData(val);
    const int selected = Detail::DrawToolbar(data.index, data.names, width);
    return selected >= 0 ? data.values[static_cast<std::size_t>(selected)] : val;
}

// A label with title and a text field showing value. A typed text that differs from the shown
// one and parses as a 32-bit integer is stored in value and sets changed (never cleared here);
// the result says whether that happened. Text that does not parse is ignored.
bool IntField(const std::string& title, int& value, bool& changed, float width = -1);
// The same for text: a field text that differs from value is stored.
bool TextField(const std::string& title, std::string& value, bool& changed, float width = -1);

// The class library's integer parse: optional surrounding blanks and sign, decimal digits,
// within 32 bits.
bool TryParseInt(const std::string& text, int& value);

} // namespace HalvornTools::GUIUtils
