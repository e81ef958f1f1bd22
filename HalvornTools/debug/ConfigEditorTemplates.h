/*
 * Holds one row template per editable value type, plus the label used for headings and read-only
 * text; the config editor copies them and logs an error when the one it needs is unset.
 */
#pragma once

#include "HalvornTools/debug/DebugPanelParamEditor.h"
#include "HalvornTools/debug/DebugPanelParamEditorLabel.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"

namespace HalvornTools::DebugTools {

// The row templates of the live config editor.
class ConfigEditorTemplates : public Engine::Behaviour {
public:
    Engine::Ref<DebugPanelBoolEditor> boolTemplate;
    Engine::Ref<DebugPanelFloatEditor> floatTemplate;
    Engine::Ref<DebugPanelDoubleEditor> doubleTemplate;
    Engine::Ref<DebugPanelIntEditor> intTemplate;
    Engine::Ref<DebugPanelParamEditorLabel> labelTemplate;
};

} // namespace HalvornTools::DebugTools
