// The ready-made debug panel: its template and the toolkit's own page templates.

#include "HalvornTools/debug/DebugPanel.h"

#include "HalvornTools/debug/DebugPanelItemHeader.h"
#include "HalvornTools/debug/DebugPanelPages.h"
#include "HalvornTools/interface/TabView.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::DebugTools {

namespace {

using Engine::GameObject;
using Engine::Vector2;
namespace EUI = Engine::UI;

constexpr int kSortingOrder = 32000; // over every other canvas of the game
const Engine::Color kBackground{0.05f, 0.05f, 0.08f, 0.92f};
// More opaque than kBackground, so the panel's content hardly shows through behind the password
// prompt.
const Engine::Color kPromptBackground{0.0f, 0.0f, 0.0f, 0.97f};
const Engine::Color kHeaderColor{1.0f, 0.85f, 0.4f, 1.0f};
const Engine::Color kTextColor{0.95f, 0.95f, 0.95f, 1.0f};

EUI::RectTransform* Stretched(GameObject* object)
{
    EUI::RectTransform* rect = EUI::RectTransform::Of(object);
    EUI::DefaultControls::Stretch(rect);
    return rect;
}

GameObject* StretchedObject(const std::string& name, Engine::Transform* parent)
{
    GameObject* object = EUI::DefaultControls::CreateUIObject(name, parent);
    Stretched(object);
    return object;
}

// Parent for prototypes that must exist but not be seen. It is switched off while still empty, so
// whatever is added later starts out under an inactive object.
GameObject* Holder(const std::string& name, Engine::Transform* parent)
{
    GameObject* holder = EUI::DefaultControls::CreateUIObject(name, parent);
    holder->SetActive(false);
    return holder;
}

// The header template lies outside the page template, so that every page copies the original.
// Both item parents scroll: a page longer than the screen is read by dragging or the wheel.
DebugPanelTabView* BuildPageTemplate(Engine::Transform* tabsParent, DebugPanelItemHeader* header)
{
    GameObject* page = StretchedObject("Page", tabsParent);
    auto* view = page->AddComponent<DebugPanelTabView>();

    // Below the several-items view, which covers it whenever it is shown.
    EUI::ScrollRect* singleView = EUI::DefaultControls::CreateScrollView("SingleView", page->transform());
    Stretched(singleView->gameObject());
    // Items are parented to the scroll view's content, not to the view itself; otherwise they
    // would not move when it scrolls.
    GameObject* single = singleView->content->gameObject();
    single->SetName("Single");
    view->singleItemParent = single->transform();

    EUI::ScrollRect* itemsView = EUI::DefaultControls::CreateScrollView("ItemsView", page->transform());
    Stretched(itemsView->gameObject());
    GameObject* items = itemsView->content->gameObject();
    items->SetName("Items");
    auto* layout = items->AddComponent<EUI::VerticalLayoutGroup>();
    layout->padding = {12, 12, 8, 8};
    layout->spacing = 8;
    // Every header and item gets its own preferred height, so none is drawn over another.
    layout->childControlWidth = true;
    layout->childControlHeight = true;
    layout->childForceExpandWidth = true;
    layout->childForceExpandHeight = false;
    // Two references into the same view with different roles: the object is the outer scroll view,
    // so switching it off hides the whole view and uncovers the single item behind it, while the
    // transform is the inner content that receives headers and items.
    view->multipleItemsParentObject = itemsView->gameObject();
    view->multipleItemsParentTransform = items->transform();

    view->headerTemplate = header;
    return view;
}

// Builds the prompt with its ten digit buttons and returns it switched off. It is a full-size
// child of the given parent, so it must be created after whatever it has to cover.
PasswordView* BuildPasswordPrompt(Engine::Transform* parent)
{
    GameObject* root = StretchedObject("Password", parent);
    // Covers the content and takes every press while open.
    auto* blocker = root->AddComponent<EUI::Image>();
    blocker->color = kPromptBackground;
    auto* prompt = root->AddComponent<PasswordView>();

    EUI::Text* title = EUI::DefaultControls::CreateText("Title", root->transform(), "Password", 40, kTextColor,
                                                        EUI::TextAnchor::MiddleCenter, Vector2(600, 60));
    EUI::RectTransform::Of(title)->SetAnchoredPosition(Vector2(0, 140));

    // Keypad order: 1 to 5 on the first line, 6 to 9 and then 0 on the second.
    const int order[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 0};
    // Sized up front because the loop stores buttons by digit rather than appending them; digit 0
    // is created last but belongs in slot 0.
    prompt->digitButtons.resize(10);
    for (int row = 0; row < 2; ++row) {
        // Five buttons of 100 with four gaps of 12 take 548, which fits the line's 560. A wider
        // button or gap needs a wider line.
        GameObject* line = EUI::DefaultControls::CreateUIObject("Digits" + std::to_string(row + 1), root->transform(),
                                                                Vector2(560, 96));
        EUI::RectTransform::Of(line)->SetAnchoredPosition(Vector2(0, 40 - row * 110.0f));
        auto* layout = line->AddComponent<EUI::HorizontalLayoutGroup>();
        layout->spacing = 12;
        layout->childForceExpandWidth = false;
        layout->childForceExpandHeight = false;
        layout->childAlignment = EUI::TextAnchor::MiddleCenter;
        for (int i = 0; i < 5; ++i) {
            // For row 1 and i 4 the index is 9, which gives digit 0. That digit serves as the
            // object's name, the caption and the slot in digitButtons, so the slot number is the
            // digit a button stands for.
            const int digit = order[row * 5 + i];
            EUI::Button* button = EUI::DefaultControls::CreateButton("Digit" + std::to_string(digit), line->transform(),
                                                                     std::to_string(digit), Vector2(100, 96));
            prompt->digitButtons[digit] = button;
        }
    }
    root->SetActive(false);
    return prompt;
}

// Builds the panel from the canvas inward and adds the DebugPanel component last, when the objects
// it refers to exist. Content and the password prompt are separate children of the root, so the
// content can be hidden without hiding the prompt.
void BuildPanel(GameObject& root)
{
    EUI::DefaultControls::AddCanvas(root, Vector2(1280, 720), kSortingOrder);

    GameObject* content = StretchedObject("Content", root.transform());
    content->AddComponent<EUI::Image>()->color = kBackground;

    GameObject* strip = EUI::DefaultControls::CreateUIObject("TabStrip", content->transform());
    EUI::RectTransform* stripRect = EUI::RectTransform::Of(strip);
    stripRect->SetAnchors(Vector2(0, 1), Vector2(1, 1));
    stripRect->SetPivot(Vector2(0, 1));
    // The strip is 90 narrower than its parent, which keeps tabs clear of the close button: that
    // is 72 wide and set 8 in from the right edge, 80 together, so 10 remain as a gap.
    stripRect->SetSizeDelta(Vector2(-90, 56));
    stripRect->SetAnchoredPosition(Vector2(0, 0));
    auto* stripLayout = strip->AddComponent<EUI::HorizontalLayoutGroup>();
    // Padding of 6 above and below leaves 44 of the strip's 56, the height of the tab button
    // prototype.
    stripLayout->padding = {6, 6, 6, 6};
    stripLayout->spacing = 6;
    stripLayout->childForceExpandWidth = false;
    stripLayout->childForceExpandHeight = false;
    auto* tabs = strip->AddComponent<HalvornTools::UI::TabView>();

    EUI::Button* close = EUI::DefaultControls::CreateButton("Close", content->transform(), "X", Vector2(72, 48));
    EUI::RectTransform* closeRect = EUI::RectTransform::Of(close);
    closeRect->SetAnchors(Vector2(1, 1), Vector2(1, 1));
    closeRect->SetPivot(Vector2(1, 1));
    // Four below the top edge, the 48-high button ends at 52, within the strip's 56, so it does
    // not reach into the pages.
    closeRect->SetAnchoredPosition(Vector2(-8, -4));

    GameObject* templates = Holder("Templates", content->transform());
    EUI::Button* tabButton = EUI::DefaultControls::CreateButton("TabButton", templates->transform(), "", Vector2(170, 44));
    EUI::Text* label = EUI::DefaultControls::CreateText("Header", templates->transform(), "", 26, kHeaderColor,
                                                        EUI::TextAnchor::MiddleLeft, Vector2(400, 36));
    // The component goes on the text's own object, so copying that one object yields a header
    // complete with its text.
    auto* header = label->gameObject()->AddComponent<DebugPanelItemHeader>();
    header->header = label;

    GameObject* tabsParent = StretchedObject("Tabs", content->transform());
    // The pages start 62 down: the strip's 56 and a gap of 6. The header prototype is ready by now
    // because the page template stores a reference to it.
    EUI::RectTransform::Of(tabsParent)->SetOffsetMax(Vector2(0, -62));
    DebugPanelTabView* page = BuildPageTemplate(tabsParent->transform(), header);

    // Created after Content and under the same root, so the prompt is drawn over the panel when it
    // is shown.
    PasswordView* prompt = BuildPasswordPrompt(root.transform());

    auto* panel = root.AddComponent<DebugPanel>();
    // Points to Content rather than the root: the root also carries this component and the prompt,
    // which hiding it would take away as well.
    panel->debugMenuParent = content;
    panel->passwordView = prompt;
    panel->closeButton = close;
    panel->tabView = tabs;
    panel->tabButtonTemplate = tabButton;
    panel->tabTemplate = page;
    panel->tabsParent = tabsParent->transform();
}

} // namespace

// The check keeps a second call from registering the panel again. The page templates are requested
// on every call, even when the panel is already known.
void DebugPanel::RegisterTemplates()
{
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, BuildPanel);
    DebugPanelPages::RegisterTemplates();
}

// Registers the templates first, since Instantiate looks the panel up by name, so callers need no
// setup of their own. Returns null when no object could be made or when it has no DebugPanel, so
// check the result before use.
DebugPanel* DebugPanel::CreateInScene(Engine::Transform* parent)
{
    RegisterTemplates();
    EUI::DefaultControls::EnsureEventSystem();
    GameObject* root = Engine::Templates::Instantiate(kTemplateName, parent);
    return root ? root->GetComponent<DebugPanel>() : nullptr;
}

} // namespace HalvornTools::DebugTools
