/*
 * Plain data for one message; a default entry has empty texts and type Log, which lets a row
 * without an entry show blank labels.
 */
#pragma once

#include "platform/engine/Log.h"

#include <string>

namespace HalvornTools::DebugTools {

// One captured log message.
class LogEntry {
public:
    LogEntry() = default;
    LogEntry(std::string logString, std::string stackTrace, Engine::LogType type)
        : logString(std::move(logString)), stackTrace(std::move(stackTrace)), type(type)
    {
    }

    std::string logString;
    std::string stackTrace;
    Engine::LogType type = Engine::LogType::Log;

    // "<type>:<message>\n<stack trace>".
    std::string ToString() const;
};

} // namespace HalvornTools::DebugTools
