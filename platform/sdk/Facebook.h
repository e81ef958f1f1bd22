#pragma once

#include "platform/sdk/EventLog.h"

#include <functional>
#include <optional>
#include <string>

namespace Sdk {

// Stand-in of the social network's SDK: initialisation with a completion, app events.
// Records go to "events-facebook.jsonl".
class Facebook {
public:
    static Facebook& Instance();

    // Frames from Init to its completion.
    int initFrames = 1;

    void Init(std::function<void()> onInitComplete);
    bool IsInitialized() const { return initialized_; }
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const nlohmann::ordered_json& parameters);

    EventLog& log() { return log_; }
    void Reset();

private:
    bool initialized_ = false;
    EventLog log_{"facebook"};
};

} // namespace Sdk
