/*
 * Registers builders for three debug pages, each under its class name. A builder sizes the root,
 * adds the page component and then creates a single control under it. Where the page has a field
 * for that control, the builder stores it there, and the page reaches the control only through
 * that field.
 */
#include "HalvornTools/interface/DebugPages/InterfaceDebugPages.h"

#include "HalvornTools/interface/DebugPages/LocalizationDebugView.h"
#include "HalvornTools/interface/DebugPages/TouchesDebugView.h"
#include "HalvornTools/interface/DebugPages/WindowsDebugView.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace HalvornTools::UI {

namespace {

namespace EUI = Engine::UI;
using Engine::Vector2;

// Shared by the three pages; it holds their widest control, 580, and their tallest, 48.
const Vector2 kPageSize(600, 56);

void RegisterOnce(const char* name, Engine::Template::Builder builder)
{
    // The first registration of a name wins: a template registered earlier under the same name is
    // kept, and a repeated call changes nothing.
    if (!Engine::Templates::Find(name)) Engine::Templates::Register(name, std::move(builder));
}

} // namespace

void InterfaceDebugPages::RegisterTemplates()
{
    RegisterOnce("WindowsDebugView", [](Engine::GameObject& root) {
        EUI::RectTransform::Of(&root)->SetSizeDelta(kPageSize);
        auto* page = root.AddComponent<WindowsDebugView>();
        // AwakePlaying subscribes through this field, so the button has to be in place before the
        // page awakes.
        page->closeWindows = EUI::DefaultControls::CreateButton("CloseWindows", root.transform(), "Close all windows",
                                                                Vector2(300, 48));
    });
    RegisterOnce("TouchesDebugView", [](Engine::GameObject& root) {
        EUI::RectTransform::Of(&root)->SetSizeDelta(kPageSize);
        auto* page = root.AddComponent<TouchesDebugView>();
        page->debugCursorToggle =
            EUI::DefaultControls::CreateToggle("DebugCursor", root.transform(), "Debug cursor", Vector2(300, 40));
    });
    RegisterOnce("LocalizationDebugView", [](Engine::GameObject& root) {
        EUI::RectTransform::Of(&root)->SetSizeDelta(kPageSize);
        // The component is not kept in a variable, since it has no control to bind: its one child
        // is a fixed text.
        root.AddComponent<LocalizationDebugView>();
        EUI::DefaultControls::CreateText("Info", root.transform(), "Localization keys are data only in this build", 22,
                                         Engine::Color{0.9f, 0.9f, 0.9f, 1.0f}, EUI::TextAnchor::MiddleLeft,
                                         Vector2(580, 40));
    });
}

} // namespace HalvornTools::UI
