/*
 * Describes one debug tab to the panel by answering its questions about layout, module and title.
 * The browsing itself is done by the component that sceneDisabling refers to; this class only
 * holds the link to it.
 */
#pragma once

#include "HalvornTools/debug/SceneBrowser/SceneDisablingView.h"
#include "HalvornTools/interface/DebugPages/HLVModuleDebugPanel.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Toggle.h"

namespace HalvornTools::DebugTools {

// The "ChromaKey" tab: a whole-tab page holding the scene browser.
class ChromaKeyDebugView : public HLVModuleDebugPanel {
public:
    Engine::Ref<Engine::UI::Toggle> enabledCheckbox;
    Engine::Ref<Engine::GameObject> enabledParent;
    // Set by the page's builder to the browser it creates under the same root.
    Engine::Ref<SceneDisablingView> sceneDisabling;

    bool wholeTab() const override { return true; }
    std::string module() const override { return "CHROMA_KEY"; }
    std::string tab() const override { return "ChromaKey"; }

    ChromaKeyDebugView() = default;
    ChromaKeyDebugView(const ChromaKeyDebugView& other) = default;
};

} // namespace HalvornTools::DebugTools
