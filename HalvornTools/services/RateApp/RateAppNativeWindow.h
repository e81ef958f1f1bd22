#pragma once

#include "HalvornTools/interface/NativeWindow.h"

namespace HalvornTools::RateApp {

// A system-style dialog asking to rate the game; its close button closes it.
class RateAppNativeWindow : public UI::NativeWindow {
public:
    static constexpr const char* kTemplateName = "RateAppNativeWindow";

    // (Not Show: that name is the dialog's own virtual step.)
    static RateAppNativeWindow* ShowDialog();
    // Registers the built-in template (done at start-up; again after a test removed it).
    static void RegisterBuiltInTemplate();
};

} // namespace HalvornTools::RateApp
