#pragma once

namespace HalvornTools::DebugTools {

// The template "TargetFrameRateDebugView" of the "common" tab: frame rate, frame sleep, vSync
// and resolution pickers.
class TargetFrameRateDebugPage {
public:
    static constexpr const char* kTemplateName = "TargetFrameRateDebugView";
    // Idempotent.
    static void RegisterTemplate();
};

} // namespace HalvornTools::DebugTools
