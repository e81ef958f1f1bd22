/*
 * Builds the object tree of the Logs page in code and registers the builder as a template.
 * BuildLogsPage creates the widgets and stores references to them in a LogsDebugView, which does
 * the wiring and filling once it runs. EntryView makes both kinds of LogEntryView: the compact
 * list row and the large view of the selected entry.
 */
#include "HalvornTools/debug/Logs/LogsDebugPage.h"

#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"
#include "HalvornTools/debug/Logs/LogsDebugView.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/Image.h"

namespace HalvornTools::DebugTools {

namespace {

namespace EUI = Engine::UI;
using Engine::GameObject;
using Engine::Vector2;

// withButtons chooses the list row, 40 high, with a select button and no stack trace. Without it
// the view is 120 high and has a stack trace but no select button. Both forms get a copy button
// and the two markers; references left unset are skipped by LogEntryView.
LogEntryView* EntryView(const std::string& name, Engine::Transform* parent, bool withButtons)
{
    GameObject* object = PageLayout::Row(name, parent, withButtons ? 40 : 120);
    auto* view = object->AddComponent<LogEntryView>();
    view->generalErrorParent =
        EUI::DefaultControls::CreateImage("Error", object->transform(), Vector2(8, 36), Engine::Color::red)->gameObject();
    view->selectedParent =
        EUI::DefaultControls::CreateImage("Selected", object->transform(), Vector2(8, 36), Engine::Color::yellow)
            ->gameObject();
    if (withButtons) {
        EUI::Button* select = PageLayout::Button("Select", object->transform(), "", Vector2(440, 36));
        // The message is a child of the select button, so the text lies on the area that selects
        // the row.
        view->message = PageLayout::Label("Message", select->transform(), "", Vector2(430, 34));
        view->selectButton = select;
        view->copyButton = PageLayout::Button("Copy", object->transform(), "copy", Vector2(90, 36));
    } else {
        GameObject* texts = EUI::DefaultControls::CreateUIObject("Texts", object->transform(), Vector2(590, 116));
        PageLayout::Column(texts);
        view->message = PageLayout::Label("Message", texts->transform(), "", Vector2(570, 30));
        view->stacktrace = PageLayout::Label("StackTrace", texts->transform(), "", Vector2(570, 70));
        view->copyButton = PageLayout::Button("Copy", object->transform(), "copy", Vector2(90, 36));
    }
    return view;
}

void BuildLogsPage(GameObject& root)
{
    PageLayout::Column(root);
    auto* page = root.AddComponent<LogsDebugView>();
    page->buildInfo = PageLayout::Label("BuildInfo", root.transform());
    page->systemInfo = PageLayout::Label("SystemInfo", root.transform());

    GameObject* buttons = PageLayout::Row("Buttons", root.transform());
    page->emailButton = PageLayout::Button("Email", buttons->transform(), "email logs");
    page->copyButton = PageLayout::Button("CopyAll", buttons->transform(), "copy all");
    page->clearButton = PageLayout::Button("Clear", buttons->transform(), "clear");
    page->emailingStatus = PageLayout::Label("EmailingStatus", root.transform());

    // This view is given no select button, as it shows what was chosen in the list.
    page->selectedView = EntryView("SelectedEntry", root.transform(), false);

    GameObject* items = EUI::DefaultControls::CreateUIObject("Items", root.transform(), Vector2(620, 600));
    PageLayout::Column(items)->spacing = 2;
    page->itemsParent = items->transform();
    // The template row sits under the same parent as the rows made from it, and
    // LogsDebugView::Start hides it.
    page->entryTemplate = EntryView("EntryTemplate", items->transform(), true);
}

} // namespace

void LogsDebugPage::RegisterTemplate()
{
    // An existing template of this name is kept, whoever registered it, which makes repeated calls
    // harmless.
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, BuildLogsPage);
}

} // namespace HalvornTools::DebugTools
