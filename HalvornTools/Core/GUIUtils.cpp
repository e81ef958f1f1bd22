/*
 * Draws buttons, toolbars and titled input fields with Dear ImGui and turns what the user did into
 * a return value or a changed variable. Fields are redrawn from the caller's value in each pass,
 * so the caller must store a returned selection. The string toolbar and the enum template in the
 * header both end in DrawToolbar(), and the two input fields share LabeledInput().
 */
#include "HalvornTools/Core/GUIUtils.h"

#include "platform/engine/sdl/Application.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <charconv>

namespace HalvornTools::GUIUtils {

namespace {

// Width for the next control: none (natural) when negative.
void NextWidth(float width)
{
    if (width >= 0) ImGui::SetNextItemWidth(width);
}

} // namespace

void URL(const std::string& name, const std::string& url)
{
    if (ImGui::Button(name.c_str())) Engine::Application::OpenURL(url);
}

std::string Toolbar(const std::string& val, const std::vector<std::string>& options, float width)
{
    int selected = -1;
    for (std::size_t i = 0; i < options.size(); ++i) {
        if (options[i] == val) {
            selected = static_cast<int>(i);
            break;
        }
    }
    selected = Detail::DrawToolbar(selected, options, width);
    return selected >= 0 ? options[static_cast<std::size_t>(selected)] : std::string();
}

std::unordered_map<std::type_index, Detail::OptionsData>& Detail::OptionsDataCache()
{
    // One map for the whole program, created on first use; the header's templates reach it through
    // this function.
    static std::unordered_map<std::type_index, OptionsData> cache;
    return cache;
}

int Detail::DrawToolbar(int selected, const std::vector<std::string>& names, float width)
{
    if (names.empty()) return selected;
    // A width of 300 over three names makes each button 100 wide; ImGui reads a size of 0 as "fit
    // the label".
    const ImVec2 size(width >= 0 ? width / static_cast<float>(names.size()) : 0.0f, 0.0f);
    int result = selected;
    // The first name and the count form the toolbar's ID, so toolbars that start alike but differ
    // in length stay apart.
    ImGui::PushID(names.front().c_str());
    ImGui::PushID(static_cast<int>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) ImGui::SameLine(0, 0);
        // Taken from the incoming index, not from result, so a click cannot unbalance the style
        // push and pop below.
        const bool isSelected = static_cast<int>(i) == selected;
        if (isSelected) ImGui::PushStyleColor(ImGuiCol_Button, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
        ImGui::PushID(static_cast<int>(i));
        if (ImGui::Button(names[i].c_str(), size)) result = static_cast<int>(i);
        ImGui::PopID();
        if (isSelected) ImGui::PopStyleColor();
    }
    ImGui::PopID();
    ImGui::PopID();
    return result;
}

bool TryParseInt(const std::string& text, int& value)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    // from_chars takes a minus but no plus, so the plus is skipped here; without the inner check
    // "+-5" would pass as -5.
    if (begin < end && text[begin] == '+') {
        ++begin;
        if (begin < end && text[begin] == '-') return false;
    }
    if (begin == end) return false;
    int parsed = 0;
    auto [last, error] = std::from_chars(text.data() + begin, text.data() + end, parsed);
    // "12a" stops before the end and "3000000000" is out of range: both fail and leave value as it
    // was.
    if (error != std::errc() || last != text.data() + end) return false;
    value = parsed;
    return true;
}

// The title, then a text input of the given width editing `typed`, kept apart by the title.
static void LabeledInput(const std::string& title, std::string& typed, float width)
{
    ImGui::PushID(title.c_str());
    ImGui::BeginGroup();
    ImGui::TextUnformatted(title.c_str());
    ImGui::SameLine();
    NextWidth(width);
    ImGui::InputText("##value", &typed);
    ImGui::EndGroup();
    ImGui::PopID();
}

bool IntField(const std::string& title, int& value, bool& changed, float width)
{
    const std::string shown = std::to_string(value);
    std::string typed = shown;
    LabeledInput(title, typed, width);
    int parsed = 0;
    // The texts are compared, not the numbers: with value 7, typing "007" stores 7 again and sets
    // changed.
    if (typed == shown || !TryParseInt(typed, parsed)) return false;
    value = parsed;
    changed = true;
    return true;
}

bool TextField(const std::string& title, std::string& value, bool& changed, float width)
{
    std::string typed = value;
    LabeledInput(title, typed, width);
    if (typed == value) return false;
    value = std::move(typed);
    changed = true;
    return true;
}

} // namespace HalvornTools::GUIUtils
