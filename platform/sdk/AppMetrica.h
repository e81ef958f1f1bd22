#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/Event.h"
#include "platform/sdk/EventLog.h"

#include <cstdint>
#include <string>

namespace Reflect {
class Registry;
}

namespace Sdk {

// What the analytics SDK is activated with.
struct AppMetricaConfig {
    std::string apiKey;
    std::uint32_t sessionTimeout = 10;
    bool handleFirstActivationAsUpdate = false;
    bool locationTracking = true;
    bool logs = false;
};

// Stand-in of the analytics SDK: activation, events by name with or without parameters, and
// an event buffer sent on request. Records go to "events-appmetrica.jsonl" (the key never).
class AppMetrica {
public:
    static AppMetrica& Instance();

    // Frames from activation to the activation event.
    int activationFrames = 1;
    // Raised once activation has completed, with its configuration.
    Engine::Event<const AppMetricaConfig&> OnActivation;

    void Activate(const AppMetricaConfig& config);
    bool activated() const { return activated_; }
    const AppMetricaConfig& config() const { return config_; }

    void ReportEvent(const std::string& name);
    void ReportEvent(const std::string& name, const nlohmann::ordered_json& parameters);
    // Sends the buffered events now: the file is synced.
    void SendEventsBuffer();
    int buffersSent() const { return buffersSent_; }

    EventLog& log() { return log_; }
    // Back to a fresh SDK (tests; a new process starts so).
    void Reset();

private:
    AppMetricaConfig config_;
    bool activated_ = false;
    int buffersSent_ = 0;
    EventLog log_{"appmetrica"};
};

// The SDK's activation component: set its fields, then activate its object; it activates the
// SDK when it awakes.
class AppMetricaActivation : public Engine::Behaviour {
public:
    static constexpr const char* kTypeName = "Io.AppMetrica.AppMetrica";

    std::string ApiKey;
    std::uint32_t SessionTimeoutSec = 10;
    bool HandleFirstActivationAsUpdate = false;
    bool LocationTracking = true;
    bool Logs = false;

    void Awake() override;

    // Describes the component so that its fields can be set by name.
    static void RegisterType(Reflect::Registry& registry);
};

} // namespace Sdk
