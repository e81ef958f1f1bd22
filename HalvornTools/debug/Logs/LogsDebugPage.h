#pragma once

namespace HalvornTools::DebugTools {

// The template "LogsDebugView" of the Logs page.
class LogsDebugPage {
public:
    static constexpr const char* kTemplateName = "LogsDebugView";
    // Idempotent.
    static void RegisterTemplate();
};

} // namespace HalvornTools::DebugTools
