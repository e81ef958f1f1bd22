/*
 * Takes an activation configuration, reports it back through an event some frames later, and
 * appends events to a JSON-lines log. The component copies its fields into a configuration when it
 * awakes and hands it to the single shared instance. Reporting does not look at the activation
 * state, so events are logged before activation completes too.
 */
#include "platform/sdk/AppMetrica.h"

#include "platform/reflect/Registry.h"
#include "platform/sdk/ReadyAfterFrames.h"

namespace Sdk {

AppMetrica& AppMetrica::Instance()
{
    static AppMetrica sdk;
    return sdk;
}

void AppMetrica::Activate(const AppMetricaConfig& config)
{
    // Stored at once, while activated() turns true only after activationFrames; the callback
    // passes the stored member, so a second Activate before then changes what handlers receive.
    config_ = config;
    log_.Write({{"activation",
                 {{"apiKeyGiven", !config.apiKey.empty()},
                  {"sessionTimeoutSec", config.sessionTimeout},
                  {"handleFirstActivationAsUpdate", config.handleFirstActivationAsUpdate}}}});
    CallAfterFrames(activationFrames, [this] {
        activated_ = true;
        OnActivation.Invoke(config_);
    });
}

void AppMetrica::ReportEvent(const std::string& name) { log_.Write({{"event", name}}); }

void AppMetrica::ReportEvent(const std::string& name, const nlohmann::ordered_json& parameters)
{
    log_.Write({{"event", name}, {"params", parameters}});
}

void AppMetrica::SendEventsBuffer()
{
    // Counted before writing, so the first flush after a reset logs 1; the sync comes last so that
    // it covers this record too.
    ++buffersSent_;
    log_.Write({{"sendEventsBuffer", buffersSent_}});
    log_.Sync();
}

void AppMetrica::Reset()
{
    config_ = {};
    activated_ = false;
    buffersSent_ = 0;
    activationFrames = 1;
    OnActivation.Clear();
}

void AppMetricaActivation::Awake()
{
    AppMetricaConfig config;
    config.apiKey = ApiKey;
    config.sessionTimeout = SessionTimeoutSec;
    config.handleFirstActivationAsUpdate = HandleFirstActivationAsUpdate;
    config.locationTracking = LocationTracking;
    config.logs = Logs;
    AppMetrica::Instance().Activate(config);
}

void AppMetricaActivation::RegisterType(Reflect::Registry& registry)
{
    using A = AppMetricaActivation;
    // A repeated call stops here, so the class is described once per registry.
    if (registry.Find<A>()) return;
    registry.Class<A>(kTypeName)
        .Field("ApiKey", &A::ApiKey)
        .Field("SessionTimeoutSec", &A::SessionTimeoutSec)
        .Field("HandleFirstActivationAsUpdate", &A::HandleFirstActivationAsUpdate)
        .Field("LocationTracking", &A::LocationTracking)
        .Field("Logs", &A::Logs);
}

} // namespace Sdk
