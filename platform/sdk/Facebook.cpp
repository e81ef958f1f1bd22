/*
 * Completes initialisation a set number of frames after it is requested, and logs app events
 * whether or not that has happened.
 */
#include "platform/sdk/Facebook.h"

#include "platform/sdk/ReadyAfterFrames.h"

namespace Sdk {

Facebook& Facebook::Instance()
{
    static Facebook sdk;
    return sdk;
}

void Facebook::Init(std::function<void()> onInitComplete)
{
    CallAfterFrames(initFrames, [this, onInitComplete] {
        // Set before the completion runs, so the callback already sees IsInitialized() as true.
        initialized_ = true;
        if (onInitComplete) onInitComplete();
    });
}

void Facebook::LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                           const nlohmann::ordered_json& parameters)
{
    nlohmann::ordered_json line = {{"event", name}};
    // Each record has the same three keys: a missing value becomes null, and null parameters
    // become an empty object.
    line["valueToSum"] = valueToSum ? nlohmann::ordered_json(*valueToSum) : nlohmann::ordered_json(nullptr);
    line["params"] = parameters.is_null() ? nlohmann::ordered_json::object() : parameters;
    log_.Write(line);
}

void Facebook::Reset()
{
    initialized_ = false;
    initFrames = 1;
}

} // namespace Sdk
