#pragma once

#include "platform/sdk/EventLog.h"

#include <string>

namespace Engine {
class Object;
}

namespace Sdk {

// Stand-in of the attribution SDK: initialise with the dev key, the store app id and the
// object that receives its callbacks, then start. Records go to "events-appsflyer.jsonl"
// (whether a key was given, never the key).
class AppsFlyer {
public:
    static AppsFlyer& Instance();

    void InitSDK(const std::string& devKey, const std::string& appId, const Engine::Object* callbackReceiver);
    void StartSDK();
    bool initialized() const { return initialized_; }
    bool started() const { return started_; }

    EventLog& log() { return log_; }
    void Reset();

private:
    bool initialized_ = false;
    bool started_ = false;
    EventLog log_{"appsflyer"};
};

} // namespace Sdk
