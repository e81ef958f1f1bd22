/*
 * Works out how far the usable area lies from each screen edge, in pixels. The margins come from
 * the settings in the editor and from the platform's safe area elsewhere; then a table of device
 * models may replace the top one. The notch height is that final top margin, computed anew at each
 * call, so callers see screen changes at once.
 */
#include "HalvornTools/interface/ScreenSettings.h"

#include "platform/engine/math/Mathf.h"
#include "platform/engine/sdl/Application.h"
#include "platform/engine/sdl/Screen.h"

namespace HalvornTools::UI {

const std::vector<std::pair<std::string, int>>& ScreenSettings::hardcodedNotchSize()
{
    static const std::vector<std::pair<std::string, int>> table{
        {"HUAWEI EML-L29", 100}, {"iPhone10,3", 90}, {"iPhone10,6", 90}, {"iPhone11,8", 90}, {"iPhone11,2", 90},
        {"iPhone11,6", 90},      {"iPhone12,1", 90}, {"iPhone12,5", 90}, {"iPhone12,3", 90}, {"iPhone12,8", 90},
    };
    return table;
}

std::string ScreenSettings::deviceModel()
{
    // A model set through SetDeviceModel wins over the real one; setting an empty optional brings
    // the real one back.
    if (deviceModel_) return *deviceModel_;
    // Read once: the layouts ask every frame, and the machine does not change.
    static const std::string machine = Engine::Application::deviceModel();
    return machine;
}

void ScreenSettings::SetDeviceModel(std::optional<std::string> model) { deviceModel_ = std::move(model); }

void ScreenSettings::ApplyHardcodedMargins(ScreenMargins& margins)
{
    const std::string model = deviceModel();
    for (const auto& [name, top] : hardcodedNotchSize()) {
        // The name must match exactly, and only the top margin is replaced; an unlisted model
        // keeps all its margins.
        if (name == model) {
            margins.topMargin = top;
            return;
        }
    }
}

ScreenMargins ScreenSettings::margins()
{
    ScreenMargins result;
    if (runningInEditor()) {
        result = instance().marginsInEditor;
    } else {
        const Engine::Rect area = Engine::Screen::safeArea();
        const float w = static_cast<float>(Engine::Screen::width());
        const float h = static_cast<float>(Engine::Screen::height());
        // The safe area is measured from the bottom left corner, so the top margin is what remains
        // above it. On a screen 2000 high, an area with y = 60 and height = 1850 gives 2000 - 1910
        // = 90 at the top and 60 at the bottom.
        result.topMargin = Engine::Mathf::RoundToInt(h - (area.y + area.height));
        result.bottomMargin = Engine::Mathf::RoundToInt(area.y);
        result.leftMargin = Engine::Mathf::RoundToInt(area.x);
        result.rightMargin = Engine::Mathf::RoundToInt(w - (area.x + area.width));
    }
    // Applied last and on both paths, so a listed model overrides the editor's top margin too.
    ApplyHardcodedMargins(result);
    return result;
}

int ScreenSettings::notchHeight() { return margins().topMargin; }

void ScreenSettings::RegisterType(Reflect::Registry& registry)
{
    // Described before the settings class, whose marginsInEditor field is of this type.
    registry.Record<ScreenMargins>("HalvornTools.UI.ScreenMargins")
        .Field("topMargin", &ScreenMargins::topMargin)
        .Field("bottomMargin", &ScreenMargins::bottomMargin)
        .Field("leftMargin", &ScreenMargins::leftMargin)
        .Field("rightMargin", &ScreenMargins::rightMargin);
    registry.Class<ScreenSettings>("HalvornTools.UI.ScreenSettings")
        .Field("marginsInEditor", &ScreenSettings::marginsInEditor);
}

} // namespace HalvornTools::UI
