/*
 * Records engine messages through a listener and trims them as they arrive, so memory use stays
 * bounded by entry count. Errors and other messages share one chronological list but are limited
 * separately, so a flood of one kind cannot push out the other. The mail and clipboard exports
 * both use the text from GetAllLogsString.
 */
#include "HalvornTools/debug/Logs/LogsCapturer.h"

#include "HalvornTools/services/EmailToDevs.h"
#include "HalvornTools/Utils/StringUtils.h"

#include <algorithm>

namespace HalvornTools::DebugTools {

// Copies the limits and captured types but neither the entries nor the listener; a copy subscribes
// in its own Awake.
LogsCapturer::LogsCapturer(const LogsCapturer& other)
    : ComponentSingleton<LogsCapturer>(other), capturedTypes(other.capturedTypes),
      firstLogsCount(other.firstLogsCount), lastLogsCount(other.lastLogsCount),
      firstErrorsCount(other.firstErrorsCount), lastErrorsCount(other.lastErrorsCount)
{
}

void LogsCapturer::Awake()
{
    ComponentSingleton<LogsCapturer>::Awake();
    // A refused second copy removes itself and must not capture.
    if (listener_ || &EnsureExists() != this) return;
    Engine::Ref<LogsCapturer> self(this);
    listener_ = Engine::Debug::Listen(
        [self](const std::string& message, const std::string& stackTrace, Engine::LogType type) {
            if (LogsCapturer* capturer = self.Get()) capturer->OnLogReceived(message, stackTrace, type);
        });
}

bool LogsCapturer::IsError(Engine::LogType type)
{
    // Asserts are not errors here, so they count against the limits of ordinary messages.
    return type == Engine::LogType::Error || type == Engine::LogType::Exception;
}

void LogsCapturer::OnLogReceived(const std::string& logString, const std::string& stackTrace, Engine::LogType type)
{
    if (std::find(capturedTypes.begin(), capturedTypes.end(), type) == capturedTypes.end()) return;
    capturedLogs_.push_back(std::make_shared<LogEntry>(logString, stackTrace, type));
    // Just this message's category has grown, so the other one needs no trimming.
    ClampLogsCount(type);
}

void LogsCapturer::ClampLogsCount(Engine::LogType type)
{
    const bool errors = IsError(type);
    // Negative limits count as 0, since a cast to the unsigned type would turn them into huge
    // values.
    const std::size_t first = static_cast<std::size_t>(std::max(0, errors ? firstErrorsCount : firstLogsCount));
    const std::size_t last = static_cast<std::size_t>(std::max(0, errors ? lastErrorsCount : lastLogsCount));

    // Holds positions in the full list, so that k below counts within the category while
    // category[k] points into capturedLogs_.
    std::vector<std::size_t> category;
    for (std::size_t i = 0; i < capturedLogs_.size(); ++i)
        if (IsError(capturedLogs_[i]->type) == errors) category.push_back(i);
    if (category.size() <= first + last) return;

    // Drop the category's entries between its first and its last ones, keeping the order.
    const std::size_t removeFrom = first, removeTo = category.size() - last;
    // With limits 20 and 40, a 61st ordinary message gives removeFrom = 20 and removeTo = 21, so
    // the 21st ordinary entry is dropped. Survivors are then moved forward in one pass, which
    // keeps both categories in time order.
    std::vector<bool> remove(capturedLogs_.size(), false);
    for (std::size_t k = removeFrom; k < removeTo; ++k) remove[category[k]] = true;
    std::size_t write = 0;
    for (std::size_t i = 0; i < capturedLogs_.size(); ++i)
        if (!remove[i]) capturedLogs_[write++] = std::move(capturedLogs_[i]);
    capturedLogs_.resize(write);
}

std::pair<std::string, std::string> LogsCapturer::GetAllLogsString() const
{
    std::string body;
    for (const auto& entry : capturedLogs_) {
        body += Engine::LogTypeName(entry->type);
        body += ':';
        body += entry->logString;
        body += '\n';
        body += entry->stackTrace;
        body += "\n\n";
    }
    return {Engine::Format("{0} Logs", static_cast<int>(capturedLogs_.size())), body};
}

Engine::Task<std::string> LogsCapturer::EmailLogs()
{
    // The text is built before the wait, so messages arriving while the mail is sent are not in
    // it.
    auto [title, body] = GetAllLogsString();
    co_return co_await EmailToDevs::Send(std::move(title), std::move(body));
}

void LogsCapturer::CopyAllLogs()
{
    auto [title, body] = GetAllLogsString();
    StringUtils::CopyToClipboard(EmailToDevs::GetEmailTitle(title) + "\n" + body);
}

} // namespace HalvornTools::DebugTools
