#pragma once

#include "HalvornTools/Core/ComponentSingleton.h"
#include "HalvornTools/debug/Logs/LogEntry.h"
#include "platform/engine/Log.h"
#include "platform/engine/Subscription.h"
#include "platform/engine/Task.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace HalvornTools::DebugTools {

// Keeps the engine's log messages in memory for testers: read in the debug panel, copied to
// the clipboard or mailed to the developers. Captures from its creation on.
class LogsCapturer : public ComponentSingleton<LogsCapturer> {
public:
    std::vector<Engine::LogType> capturedTypes{Engine::LogType::Error, Engine::LogType::Exception,
                                               Engine::LogType::Assert, Engine::LogType::Log};
    // Each category keeps its first and its last entries; the ones between go first.
    int firstLogsCount = 20;
    int lastLogsCount = 40;
    int firstErrorsCount = 10;
    int lastErrorsCount = 10;

    // Oldest first. Shared so rows can tell entries apart by identity.
    const std::vector<std::shared_ptr<LogEntry>>& capturedLogs() const { return capturedLogs_; }
    void SetCapturedLogs(std::vector<std::shared_ptr<LogEntry>> logs) { capturedLogs_ = std::move(logs); }

    void OnLogReceived(const std::string& logString, const std::string& stackTrace, Engine::LogType type);
    static bool IsError(Engine::LogType type);
    void ClampLogsCount(Engine::LogType type);

    // (title, body): "<n> Logs" and every entry as "<type>:<message>\n<stack>\n\n".
    std::pair<std::string, std::string> GetAllLogsString() const;
    // Empty when the mail went out, else the mail's error text.
    Engine::Task<std::string> EmailLogs();
    void CopyAllLogs();
    void ClearLogs() { capturedLogs_.clear(); }

    void Awake() override;

    LogsCapturer() = default;
    // A copy captures on its own (if it survives as the single instance).
    LogsCapturer(const LogsCapturer& other);

private:
    std::vector<std::shared_ptr<LogEntry>> capturedLogs_;
    Engine::Subscription listener_;
};

} // namespace HalvornTools::DebugTools
