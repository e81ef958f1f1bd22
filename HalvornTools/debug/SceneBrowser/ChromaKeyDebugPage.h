#pragma once

namespace HalvornTools::DebugTools {

// The template "ChromaKeyDebugView": the scene browser and the named toggles.
class ChromaKeyDebugPage {
public:
    static constexpr const char* kTemplateName = "ChromaKeyDebugView";
    // Idempotent.
    static void RegisterTemplate();
};

} // namespace HalvornTools::DebugTools
