#pragma once

#include "HalvornTools/debug/BalanceSettings.h"
#include "HalvornTools/debug/ConfigEditorTemplates.h"
#include "HalvornTools/debug/DebugPanelParamEditor.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/reflect/TypeDescription.h"

#include <functional>
#include <string>
#include <vector>

namespace HalvornTools::DebugTools {

// Editor rows for every editable member of one balance-settings object, found through its
// type description: number fields for int, float and double, a toggle for bool, a label for
// enums, and indented groups for lists and serializable records. Rows read and write the live
// object, so the game sees an edit at its next read.
class DebugPanelConfigEditor : public Engine::Behaviour {
public:
    // An object (or a record inside one) the rows reach: located anew at every read and write,
    // so lists replaced by an import and objects destroyed meanwhile are never touched stale.
    struct Source {
        std::function<void*()> locate;
        const Reflect::TypeDescription* type = nullptr;
    };

    Engine::Ref<ConfigEditorTemplates> templates;
    // Receives the rows; the own transform when not set.
    Engine::Ref<Engine::Transform> parent;
    std::vector<Engine::Ref<Engine::Behaviour>> editors;

    // The object edited; none while there is none.
    virtual BalanceSettingsBase* configInstance() const = 0;
    void Awake() override { UpdateView(); }
    // Rebuilds every row.
    virtual void UpdateView();
    // Every row re-reads its value, in creation order.
    void Show();

    void CreateParamEditorsForClassMembers(const Source& source, int indent);
    // ind -1 for a whole member, else the index of an element of the list the member holds.
    void CreateParamEditor(const Source& source, const Reflect::MemberDescription* member, int ind, int indent);
    void CreateLabel(const std::string& text, int indent);
    static const Reflect::TypeDescription* GetType(const Reflect::MemberDescription* member);

protected:
    DebugPanelConfigEditor() = default;
    // Rows belong to one editor.
    DebugPanelConfigEditor(const DebugPanelConfigEditor& other)
        : Engine::Behaviour(other), templates(other.templates), parent(other.parent)
    {
    }

private:
    template <class TRow, class T>
    void CreateRow(const Engine::Ref<TRow>& rowTemplate, const std::string& name, int indent,
                   std::function<Reflect::Value()> get, std::function<void(const Reflect::Value&)> set);
};

// Edits the balance-settings object in config.
class ConfigEditorFromComponent : public DebugPanelConfigEditor {
public:
    Engine::Ref<BalanceSettingsBase> config;

    BalanceSettingsBase* configInstance() const override { return config.Get(); }
    void SetConfig(BalanceSettingsBase* value)
    {
        config = value;
        UpdateView();
    }
};

} // namespace HalvornTools::DebugTools
