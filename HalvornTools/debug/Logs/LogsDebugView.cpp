/*
 * Runs the Logs page by polling: each update matches the rows to the capturer's list, so new,
 * trimmed and cleared entries show up without change events. A click on a row comes back through
 * the callback given in UpdatePlaying and fills the detail view. The buttons act on the shared
 * capturer, and mailing runs as a coroutine that reports through the status label.
 */
#include "HalvornTools/debug/Logs/LogsDebugView.h"

#include "HalvornTools/Build/BuildInfoManager.h"
#include "HalvornTools/Utils/UtilsTemplates.h"
#include "platform/engine/Format.h"
#include "platform/engine/sdl/Application.h"

namespace HalvornTools::DebugTools {

namespace {
// How the app was installed, as the desktop sees it: a program run from its build or install
// folder, with no store or installer behind it.
constexpr const char* kInstallMode = "Standalone";
constexpr const char* kInstallerName = "None";
} // namespace

void LogsDebugView::AwakePlaying()
{
    HLVModuleDebugPanel::AwakePlaying();
    Engine::Ref<LogsDebugView> self(this);
    // Missing buttons are skipped. The subscribed handler keeps its own copy of self and checks it
    // at each click, so it does not call into a page that is gone.
    auto bind = [this, &self](const Engine::Ref<Engine::UI::Button>& button, void (LogsDebugView::*handler)()) {
        if (auto* alive = button.Get())
            subscriptions_ += alive->onClick.Subscribe([self, handler] {
                if (LogsDebugView* page = self.Get()) (page->*handler)();
            });
    };
    bind(emailButton, &LogsDebugView::EmailLogs);
    bind(copyButton, &LogsDebugView::CopyAllLogs);
    bind(clearButton, &LogsDebugView::ClearLogs);
}

void LogsDebugView::Start()
{
    // Starts the detail view from an empty entry of type Log, so its labels are blank and the
    // error marker is hidden.
    if (auto* selected = selectedView.Get()) selected->Show(std::make_shared<LogEntry>("", "", Engine::LogType::Log), nullptr);
    if (auto* row = entryTemplate.Get()) row->gameObject()->SetActive(false);
    if (auto* label = buildInfo.Get()) label->text = BuildInfoManager::buildInfo();
    if (auto* label = systemInfo.Get())
        label->text = Engine::Format("{0}, {1}, {2}", Engine::Application::deviceModel(), std::string(kInstallMode),
                                     std::string(kInstallerName));
}

void LogsDebugView::UpdatePlaying()
{
    HLVModuleDebugPanel::UpdatePlaying();
    auto* rowTemplate = entryTemplate.Get();
    if (!rowTemplate) return;
    Engine::Ref<LogsDebugView> self(this);
    Utils::UpdateTemplatesList<LogEntryView>(
        views, logs().capturedLogs(), rowTemplate, itemsParent.Get(),
        [self](const std::shared_ptr<LogEntry>& entry, LogEntryView* row) {
            // The callback is set anew with the entry, so a reused row reports the entry it shows
            // now.
            row->Show(entry, [self](const std::shared_ptr<LogEntry>& log) {
                if (LogsDebugView* page = self.Get()) page->OnLogSelected(log);
            });
        });
}

void LogsDebugView::OnLogSelected(const std::shared_ptr<LogEntry>& log)
{
    for (const auto& view : views) {
        LogEntryView* row = view.Get();
        // Relies on the rows in use being at the front of views: the first dead or inactive row
        // ends the walk.
        if (!row || !row->gameObject()->activeSelf()) break;
        // Compares pointers, not texts, so of two identical messages just the clicked one is
        // marked.
        row->SetSelected(row->log() == log);
    }
    // The view shares ownership of the entry, so it can still be read and copied after the
    // capturer drops it.
    if (auto* selected = selectedView.Get()) selected->Show(log, nullptr);
}

void LogsDebugView::SetStatus(const std::string& text)
{
    if (auto* label = emailingStatus.Get()) label->text = text;
}

void LogsDebugView::EmailLogs() { StartCoroutine(EmailLogsRoutine()); }

Engine::Task<> LogsDebugView::EmailLogsRoutine()
{
    SetStatus("sending email...");
    // An empty result means success; otherwise the error text itself becomes the status, which
    // stays until the next mail is started.
    const std::string result = co_await logs().EmailLogs();
    SetStatus(result.empty() ? "email sent successfully" : result);
}

} // namespace HalvornTools::DebugTools
