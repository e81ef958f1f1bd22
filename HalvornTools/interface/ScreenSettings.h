#pragma once

#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace HalvornTools::UI {

// Screen margins in whole pixels.
struct ScreenMargins {
    int topMargin = 0;
    int bottomMargin = 0;
    int leftMargin = 0;
    int rightMargin = 0;
};

// The screen margins that keep interface content clear of a camera notch: from the screen's
// safe area (0 all round on a desktop, whose safe area is the whole window), with the top margin
// of a few known phone models taken from a table instead.
class ScreenSettings : public SettingsScriptable<ScreenSettings> {
public:
    // Used instead of the safe area when running in the editor (the desktop game never is).
    ScreenMargins marginsInEditor;

    // Device model to top margin in pixels, in table order.
    static const std::vector<std::pair<std::string, int>>& hardcodedNotchSize();
    static ScreenMargins margins();
    // The top margin.
    static int notchHeight();
    // Sets the top margin from the table when the running device's model is in it.
    static void ApplyHardcodedMargins(ScreenMargins& margins);

    // The model the table is looked up by: the machine's, unless one is given (tests imitate a
    // phone with it).
    static std::string deviceModel();
    static void SetDeviceModel(std::optional<std::string> model);
    static bool runningInEditor() { return false; }

    static void RegisterType(Reflect::Registry& registry);

private:
    static inline std::optional<std::string> deviceModel_;
};

} // namespace HalvornTools::UI
