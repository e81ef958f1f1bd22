/*
 * Builds the config page's sub-tabs, one editor per registered balance-settings object, and keeps
 * the values they show current. AwakePlaying stores the page in the static handle, hooks the
 * importer and only then builds the tabs. From then on each applied block comes back through that
 * handle to UpdateConfigValuesView, which has the existing editors read their values again without
 * rebuilding them.
 */
#include "HalvornTools/debug/ConfigDebugView.h"

#include "HalvornTools/Utils/UtilsTransform.h"
#include "HalvornTools/debug/ConfigExportImport.h"
#include "HalvornTools/debug/LanscapeDebugPanelView.h"
#include "HalvornTools/interface/FillParentRect.h"
#include "HalvornTools/interface/TabView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>

namespace HalvornTools::DebugTools {

void ConfigDebugView::AwakePlaying()
{
    HLVModuleDebugPanel::AwakePlaying();
    instance_ = Engine::Ref<ConfigDebugView>(this);
    // After every imported block the shown values follow the imported ones.
    ConfigExportImport::SetOnBlockApplied([] {
        // The action captures nothing and goes through the static handle, so it can outlive the
        // page: once the page is gone, Get gives null and nothing happens.
        if (ConfigDebugView* page = instance_.Get()) page->UpdateConfigValuesView();
    });
    UpdateView();
}

void ConfigDebugView::UpdateView()
{
    Engine::Transform* parent = tabsParent.Get();
    HalvornTools::UI::TabView* tabs = tabsView.Get();
    ConfigEditorFromComponent* editorTemplate = tabTemplate.Get();
    // All three are checked before anything is destroyed, so a missing reference leaves the
    // existing tabs as they are.
    if (!parent || !tabs || !editorTemplate) {
        Engine::Debug::LogError("ConfigDebugView: tabsParent, tabsView or tabTemplate is missing");
        return;
    }
    Utils::DestroyChildren(parent);
    tabs->Clear();
    configEditors.clear();

    std::vector<BalanceSettingsBase*> sorted = BalanceSettingsBase::instances();
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) { return a->name() < b->name(); });
    // Handles: building an editor may destroy one of them.
    const std::vector<Engine::Ref<BalanceSettingsBase>> objects(sorted.begin(), sorted.end());
    for (const auto& object : objects) {
        ConfigEditorFromComponent* editor = Engine::Object::Instantiate(editorTemplate, parent);
        if (!editor) continue;
        editor->gameObject()->SetActive(true);
        HalvornTools::UI::FillParentRect::Fill(Engine::UI::RectTransform::Of(editor));
        tabs->AddTab(object->tabName(), editor->gameObject(), tabButtonTemplate.Get());
        editor->config = object;
        // The object is assigned first, because building the rows needs it.
        editor->UpdateView();
        configEditors.emplace_back(editor);
    }
    tabs->SetShownTab(tabs->startTabInd);
    LanscapeDebugPanelView::Init(transform());
}

void ConfigDebugView::UpdateConfigValuesView()
{
    for (const auto& editor : configEditors)
        if (ConfigEditorFromComponent* alive = editor.Get()) alive->Show();
}

} // namespace HalvornTools::DebugTools
