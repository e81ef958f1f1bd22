#pragma once

namespace HalvornTools::DebugTools {

// The template "PerformanceDebugView": the budget's state and simulation, the stats text, the
// frame-rate counter and the four performance switches.
class PerformanceDebugPage {
public:
    static constexpr const char* kTemplateName = "PerformanceDebugView";
    // Idempotent.
    static void RegisterTemplate();
};

} // namespace HalvornTools::DebugTools
