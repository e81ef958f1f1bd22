/*
 * Assembles the balance-settings page as a template object and registers it beside the toolkit's
 * other debug pages. The builder attaches a ConfigDebugView to the root, then fills in its
 * references while creating a sub-tab strip at the top, an area for editors in the middle and a
 * row of save buttons at the bottom. A switched-off holder keeps the prototypes of the tab button,
 * the editor and its rows. The row prototypes are made before the editor prototype is finished,
 * since it refers to them; their captions stay empty until a row is given its name.
 */
#include "HalvornTools/debug/DebugPanelPages.h"

#include "HalvornTools/debug/ConfigDebugView.h"
#include "HalvornTools/debug/ConfigEditorTemplates.h"
#include "HalvornTools/debug/ConfigExportImport.h"
#include "HalvornTools/debug/Logs/LogsDebugPage.h"
#include "HalvornTools/debug/Performance/PerformanceDebugPage.h"
#include "HalvornTools/debug/SceneBrowser/ChromaKeyDebugPage.h"
#include "HalvornTools/debug/Tweaks/TargetFrameRateDebugPage.h"
#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"
#include "HalvornTools/interface/DebugPages/InterfaceDebugPages.h"
#include "HalvornTools/interface/TabView.h"
#include "HalvornTools/services/ServicesDebugPages.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/InputField.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace HalvornTools::DebugTools {

namespace {

namespace EUI = Engine::UI;
using Engine::GameObject;
using Engine::Vector2;

const Engine::Color kTextColor{0.95f, 0.95f, 0.95f, 1.0f};
// Shared by the number, bool and label prototypes, so rows of different kinds line up in one list.
const Vector2 kRowSize(640, 40);

// Anchors the rect over the horizontal span [from, to] of its parent, full height.
void Span(Engine::Component* component, float from, float to)
{
    EUI::RectTransform* rect = EUI::RectTransform::Of(component);
    rect->SetAnchors(Vector2(from, 0), Vector2(to, 1));
    // The offsets take 2 off the bottom and 2 off the top, so a 40-high row leaves 36 for its
    // control.
    rect->SetOffsetMin(Vector2(0, 2));
    rect->SetOffsetMax(Vector2(0, -2));
}

EUI::Text* RowTitle(GameObject* row)
{
    EUI::Text* title =
        EUI::DefaultControls::CreateText("Title", row->transform(), "", 22, kTextColor, EUI::TextAnchor::MiddleLeft);
    Span(title, 0, 0.6f);
    return title;
}

// TRow must offer a title and an input to assign, as the DebugPanelNumberEditor classes do. The
// content type concerns only the field; turning the text into a number stays with the row's own
// TryParse.
template <class TRow>
TRow* NumberRow(const std::string& name, Engine::Transform* parent, EUI::InputField::ContentType contentType)
{
    GameObject* row = EUI::DefaultControls::CreateUIObject(name, parent, kRowSize);
    auto* editor = row->AddComponent<TRow>();
    editor->title = RowTitle(row);
    EUI::InputField* input = EUI::DefaultControls::CreateInputField("Input", row->transform(), "");
    input->contentType = contentType;
    Span(input, 0.6f, 1);
    editor->input = input;
    return editor;
}

void BuildConfigPage(GameObject& root)
{
    EUI::RectTransform::Of(&root);
    auto* page = root.AddComponent<ConfigDebugView>();

    GameObject* strip = EUI::DefaultControls::CreateUIObject("SubTabs", root.transform());
    EUI::RectTransform* stripRect = EUI::RectTransform::Of(strip);
    stripRect->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    stripRect->SetPivot(Vector2(0, 1));
    stripRect->SetSizeDelta(Vector2(0, 50));
    stripRect->SetAnchoredPosition(Vector2(0, 0));
    auto* stripLayout = strip->AddComponent<EUI::HorizontalLayoutGroup>();
    stripLayout->padding = {6, 6, 4, 4};
    stripLayout->spacing = 6;
    stripLayout->childForceExpandWidth = false;
    stripLayout->childForceExpandHeight = false;
    page->tabsView = strip->AddComponent<HalvornTools::UI::TabView>();

    GameObject* editors = EUI::DefaultControls::CreateUIObject("Editors", root.transform());
    EUI::DefaultControls::Stretch(EUI::RectTransform::Of(editors));
    // Insets of 54 at the top and bottom clear the 50-high tab strip and the 50-high button row,
    // leaving a gap of 4 on either side. Changing the height of a bar means changing its inset
    // too.
    EUI::RectTransform::Of(editors)->SetOffsetMax(Vector2(0, -54));
    EUI::RectTransform::Of(editors)->SetOffsetMin(Vector2(0, 54));
    page->tabsParent = editors->transform();

    // The balance text's buttons along the bottom: the live values to and from the save file
    // and the clipboard.
    GameObject* saving = PageLayout::Row("SaveButtons", root.transform(), 50);
    // Vertical padding of 2 and 8 uses 10 of the row's 50, which leaves exactly the 40 that the
    // buttons need.
    saving->GetComponent<EUI::HorizontalLayoutGroup>()->padding = {10, 10, 2, 8};
    EUI::RectTransform* savingRect = EUI::RectTransform::Of(saving);
    savingRect->SetAnchors(Vector2(0, 0), Vector2(1, 0));
    savingRect->SetPivot(Vector2(0, 0));
    savingRect->SetSizeDelta(Vector2(0, 50));
    savingRect->SetAnchoredPosition(Vector2(0, 0));
    auto* exportImport = saving->AddComponent<ConfigExportImport>();
    exportImport->saveButton = PageLayout::Button("Save", saving->transform(), "Save", Vector2(150, 40));
    exportImport->loadButton = PageLayout::Button("Load", saving->transform(), "Load", Vector2(150, 40));
    exportImport->copyButton = PageLayout::Button("Copy", saving->transform(), "Copy", Vector2(150, 40));
    exportImport->pasteButton = PageLayout::Button("Paste", saving->transform(), "Paste", Vector2(150, 40));
    exportImport->clearSaveButton = PageLayout::Button("ClearSave", saving->transform(), "Clear save", Vector2(150, 40));

    GameObject* holder = EUI::DefaultControls::CreateUIObject("Templates", root.transform());
    // Switched off before any prototype is added, so the prototypes stay hidden. The editor's
    // Awake calls UpdateView, yet its parent and templates are assigned only at the end of this
    // function.
    holder->SetActive(false);
    page->tabButtonTemplate =
        EUI::DefaultControls::CreateButton("SubTabButton", holder->transform(), "", Vector2(170, 40));

    GameObject* rowTemplates = EUI::DefaultControls::CreateUIObject("RowTemplates", holder->transform());
    // One ConfigEditorTemplates gathers the row prototypes, one per kind of value, for the editor
    // to pick from.
    auto* templates = rowTemplates->AddComponent<ConfigEditorTemplates>();
    templates->floatTemplate =
        NumberRow<DebugPanelFloatEditor>("FloatRow", rowTemplates->transform(), EUI::InputField::ContentType::DecimalNumber);
    templates->doubleTemplate = NumberRow<DebugPanelDoubleEditor>("DoubleRow", rowTemplates->transform(),
                                                                  EUI::InputField::ContentType::DecimalNumber);
    templates->intTemplate =
        NumberRow<DebugPanelIntEditor>("IntRow", rowTemplates->transform(), EUI::InputField::ContentType::IntegerNumber);

    // Built by hand because NumberRow assigns an input field, while a bool row needs a toggle. The
    // toggle's span of 0.6 to 0.7 starts in line with the number fields and is 64 wide in a
    // 640-wide row.
    GameObject* boolRow = EUI::DefaultControls::CreateUIObject("BoolRow", rowTemplates->transform(), kRowSize);
    auto* boolEditor = boolRow->AddComponent<DebugPanelBoolEditor>();
    boolEditor->title = RowTitle(boolRow);
    EUI::Toggle* toggle = EUI::DefaultControls::CreateToggle("Toggle", boolRow->transform(), "", Vector2(36, 36));
    Span(toggle, 0.6f, 0.7f);
    boolEditor->toggle = toggle;
    templates->boolTemplate = boolEditor;

    EUI::Text* labelText = EUI::DefaultControls::CreateText("LabelRow", rowTemplates->transform(), "", 22, kTextColor,
                                                            EUI::TextAnchor::MiddleLeft, kRowSize);
    // The text object is itself the whole row here, so the label component sits on the same object
    // as the text it shows.
    auto* label = labelText->gameObject()->AddComponent<DebugPanelParamEditorLabel>();
    label->title = labelText;
    templates->labelTemplate = label;

    GameObject* editorObject = EUI::DefaultControls::CreateUIObject("Editor", holder->transform());
    auto* editor = editorObject->AddComponent<ConfigEditorFromComponent>();
    // Rows go into this child rather than straight under the editor, so the layout group arranges
    // rows alone. Without the parent assignment below, the editor would use its own transform,
    // which has no layout group.
    GameObject* rows = EUI::DefaultControls::CreateUIObject("Rows", editorObject->transform());
    EUI::DefaultControls::Stretch(EUI::RectTransform::Of(rows));
    auto* rowsLayout = rows->AddComponent<EUI::VerticalLayoutGroup>();
    rowsLayout->padding = {10, 10, 6, 6};
    rowsLayout->spacing = 4;
    rowsLayout->childControlWidth = true;
    rowsLayout->childForceExpandWidth = true;
    // Spare height is not shared out among the rows, so a short list does not get taller rows.
    rowsLayout->childForceExpandHeight = false;
    editor->parent = rows->transform();
    // The row prototypes lie outside the Editor object, so they are not part of the hierarchy that
    // is duplicated for a new tab.
    editor->templates = templates;
    page->tabTemplate = editor;
}

} // namespace

// The Find check guards only ConfigDebugView. The calls after it run again whenever this method
// does, so a page added here must itself cope with being registered twice.
void DebugPanelPages::RegisterTemplates()
{
    if (!Engine::Templates::Find("ConfigDebugView")) Engine::Templates::Register("ConfigDebugView", BuildConfigPage);
    HalvornTools::UI::InterfaceDebugPages::RegisterTemplates();
    HalvornTools::Services::ServicesDebugPages::RegisterTemplates();
    LogsDebugPage::RegisterTemplate();
    PerformanceDebugPage::RegisterTemplate();
    ChromaKeyDebugPage::RegisterTemplate();
    TargetFrameRateDebugPage::RegisterTemplate();
}

} // namespace HalvornTools::DebugTools
