/*
 * Displays one entry and passes its button clicks on. Show may be called repeatedly to reuse the
 * row for another entry, while the buttons are wired once in Awake and act on whatever entry is
 * current. Widgets that are not set are skipped, so the same class serves rows with different
 * parts.
 */
#include "HalvornTools/debug/Logs/LogEntryView.h"

#include "HalvornTools/Utils/StringUtils.h"

namespace HalvornTools::DebugTools {

void LogEntryView::Awake()
{
    SetSelected(false);
    // The handlers hold a reference and check it at each click, so a click after the row is gone
    // does nothing.
    Engine::Ref<LogEntryView> self(this);
    if (auto* button = copyButton.Get())
        subscriptions_ += button->onClick.Subscribe([self] {
            if (LogEntryView* row = self.Get()) row->OnCopyPressed();
        });
    if (auto* button = selectButton.Get())
        subscriptions_ += button->onClick.Subscribe([self] {
            if (LogEntryView* row = self.Get()) row->OnSelected();
        });
}

void LogEntryView::Show(std::shared_ptr<LogEntry> log, SelectedCallback callback)
{
    log_ = std::move(log);
    onSelected = std::move(callback);
    // A null entry blanks the labels and hides the error marker.
    const LogEntry shown = log_ ? *log_ : LogEntry{};
    if (auto* label = message.Get()) label->text = shown.logString;
    if (auto* label = stacktrace.Get()) label->text = shown.stackTrace;
    // The marker also flags asserts, unlike the capturer's error category.
    const bool error = shown.type == Engine::LogType::Error || shown.type == Engine::LogType::Assert ||
                       shown.type == Engine::LogType::Exception;
    if (auto* marker = generalErrorParent.Get()) marker->SetActive(error);
}

void LogEntryView::SetSelected(bool selected)
{
    if (auto* marker = selectedParent.Get()) marker->SetActive(selected);
}

void LogEntryView::OnCopyPressed()
{
    if (log_) StringUtils::CopyToClipboard(log_->ToString());
}

void LogEntryView::OnSelected()
{
    // A null callback makes selecting a no-op.
    if (onSelected) onSelected(log_);
}

} // namespace HalvornTools::DebugTools
