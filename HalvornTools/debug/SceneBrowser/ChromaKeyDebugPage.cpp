/*
 * Builds the page's object tree in code and registers the builder as a template. The root column
 * holds the page component and two sections: the named toggles, then the scene browser with its
 * header and rows. Each section gets one pattern row that is kept out of sight, and the builder
 * stores the created controls in the components' fields, through which they reach them at run
 * time.
 */
#include "HalvornTools/debug/SceneBrowser/ChromaKeyDebugPage.h"

#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"
#include "HalvornTools/debug/SceneBrowser/ChromaKeyDebugView.h"
#include "HalvornTools/debug/SceneBrowser/DebugObjectsDisabling.h"
#include "HalvornTools/debug/SceneBrowser/TransformView.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/DefaultControls.h"

namespace HalvornTools::DebugTools {

namespace {

namespace EUI = Engine::UI;
using Engine::GameObject;
using Engine::Vector2;

void BuildChromaKeyPage(GameObject& root)
{
    PageLayout::Column(root);
    auto* page = root.AddComponent<ChromaKeyDebugView>();

    // The named toggles first: the browser's list below grows with the scene.
    GameObject* toggles = EUI::DefaultControls::CreateUIObject("NamedToggles", root.transform(), Vector2(620, 200));
    auto* list = toggles->AddComponent<DebugObjectsDisabling>();
    // The list flips this group on and off to force a new layout, so it needs the component
    // itself.
    list->layout = PageLayout::Column(toggles);
    // The pattern row sits under an inactive parent outside the toggles column, so it is neither
    // shown nor laid out among the live rows.
    GameObject* holder = EUI::DefaultControls::CreateUIObject("Templates", root.transform());
    holder->SetActive(false);
    // The control widths 40 + 180 + 380 make 600, which fits the section's 620.
    GameObject* toggleObject = PageLayout::Row("ToggleTemplate", holder->transform(), 40);
    auto* toggleRow = toggleObject->AddComponent<DebugDisablerToggleView>();
    toggleRow->toggle = EUI::DefaultControls::CreateToggle("Toggle", toggleObject->transform(), "", Vector2(40, 36));
    toggleRow->nameLabel = PageLayout::Label("Name", toggleObject->transform(), "", Vector2(180, 36));
    toggleRow->countLabel = PageLayout::Label("Count", toggleObject->transform(), "", Vector2(380, 36));
    list->toggleTemplate = toggleRow;

    GameObject* browserObject = EUI::DefaultControls::CreateUIObject("SceneBrowser", root.transform(), Vector2(620, 560));
    PageLayout::Column(browserObject);
    auto* browser = browserObject->AddComponent<SceneDisablingView>();
    page->sceneDisabling = browser;
    GameObject* header = PageLayout::Row("Header", browserObject->transform());
    EUI::Button* back = PageLayout::Button("Back", header->transform(), "back", Vector2(90, 40));
    browser->backButton = back;
    // The button's own object is the part to hide, so the button disappears at the top level,
    // where there is nothing to go back to.
    browser->backParent = back->gameObject();
    browser->depthLabel = PageLayout::Label("Depth", header->transform(), "", Vector2(50, 36));
    browser->pathLabel = PageLayout::Label("Path", header->transform(), "", Vector2(460, 36));

    GameObject* rows = EUI::DefaultControls::CreateUIObject("Rows", browserObject->transform(), Vector2(620, 480));
    PageLayout::Column(rows)->spacing = 2;
    browser->viewsParent = rows->transform();
    // Unlike the toggle pattern, this one shares its parent with the live rows, so it has to be
    // switched off itself.
    GameObject* rowObject = PageLayout::Row("TransformTemplate", rows->transform(), 40);
    auto* row = rowObject->AddComponent<TransformView>();
    row->enabledCheckbox = EUI::DefaultControls::CreateToggle("Enabled", rowObject->transform(), "", Vector2(40, 36));
    row->nameLabel = PageLayout::Label("Name", rowObject->transform(), "", Vector2(380, 36));
    row->childCountLabel = PageLayout::Label("ChildCount", rowObject->transform(), "", Vector2(60, 36));
    EUI::Button* open = PageLayout::Button("ToChildren", rowObject->transform(), ">", Vector2(60, 36));
    row->toChildrenButton = open;
    row->toChildrenParent = open->gameObject();
    // Left on, it would appear as an extra blank row in the list.
    rowObject->SetActive(false);
    browser->transformTemplate = row;
}

} // namespace

void ChromaKeyDebugPage::RegisterTemplate()
{
    // A name that is already registered keeps its builder.
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, BuildChromaKeyPage);
}

} // namespace HalvornTools::DebugTools
