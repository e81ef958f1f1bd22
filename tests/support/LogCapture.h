#pragma once

// Header only: tests/support/*.cpp go into every test program, also those without the engine.

#include "platform/engine/Log.h"

#include <string>
#include <vector>

namespace Tests {

// Records every engine log message while alive and keeps stderr quiet meanwhile.
class LogCapture {
public:
    struct Entry {
        std::string message;
        std::string stackTrace;
        Engine::LogType type;
    };

    explicit LogCapture(bool silence = true) : printedBefore_(Engine::Debug::printToStderr())
    {
        if (silence) Engine::Debug::SetPrintToStderr(false);
        token_ = Engine::Debug::AddListener(
            [this](const std::string& message, const std::string& stack, Engine::LogType type) {
                entries_.push_back({message, stack, type});
            });
    }
    ~LogCapture()
    {
        Engine::Debug::RemoveListener(token_);
        Engine::Debug::SetPrintToStderr(printedBefore_);
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& entries() const { return entries_; }
    int Count(Engine::LogType type) const
    {
        int count = 0;
        for (const auto& entry : entries_) count += entry.type == type;
        return count;
    }
    // Messages of the type that contain the text.
    int CountContaining(Engine::LogType type, const std::string& text) const
    {
        int count = 0;
        for (const auto& entry : entries_)
            count += entry.type == type && entry.message.find(text) != std::string::npos;
        return count;
    }
    void Clear() { entries_.clear(); }

private:
    std::vector<Entry> entries_;
    Engine::EventToken token_;
    bool printedBefore_;
};

} // namespace Tests
