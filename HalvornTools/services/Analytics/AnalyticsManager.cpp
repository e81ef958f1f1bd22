/*
 * Delivers each analytics event to all sources in use, holding it back while the hub or a source
 * is not ready. Send passes an event on at once or puts it in the hub's queue, which DrainHub
 * empties when the hub is ready. From there DeliverTo does the same per source, with DrainSource
 * as the waiting part. Start fixes the list of sources, and until then every event waits.
 */
#include "HalvornTools/services/Analytics/AnalyticsManager.h"

#include "platform/engine/Awaitables.h"
#include "platform/engine/Coroutines.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <deque>
#include <map>
#include <typeindex>

namespace HalvornTools::Analytics {

namespace {

// Holds its own copies, as the references given to Send need not last until delivery.
struct PendingEvent {
    std::string name;
    AnalyticsParameters parameters;
};

// Events wait in queues so that each back end receives them in the order they were sent, also
// when a later event comes while earlier ones still wait: one queue before the hub is ready,
// one per source that is not ready yet. Each queue has at most one drain running.
struct Queue {
    std::deque<PendingEvent> events;
    bool draining = false;
};

Queue& HubQueue()
{
    static Queue queue;
    return queue;
}

// Keyed by address. A std::map keeps references to its entries valid when others are added, which
// DrainSource relies on while it sends.
std::map<const AnalyticsSource*, Queue>& SourceQueues()
{
    static std::map<const AnalyticsSource*, Queue> queues;
    return queues;
}

// A failing delivery is logged and touches no other source or event.
void SendSafely(AnalyticsSource* source, const std::string& name, const AnalyticsParameters& parameters)
{
    try {
        source->Send(name, parameters);
    } catch (const std::exception& e) {
        Engine::Debug::LogException(e, "while sending the analytics event " + name + " to " + source->ModuleName());
    }
}

// Compares addresses without touching the object, so it can be asked about a source that is
// already destroyed. It therefore has to come before any call on the source.
bool StillRegistered(const AnalyticsSource* source)
{
    const auto all = AnalyticsSource::sources();
    return std::find(all.begin(), all.end(), source) != all.end();
}

Engine::Task<> DrainSource(AnalyticsSource* source)
{
    while (StillRegistered(source) && !source->ready()) co_await Engine::EndOfFrame();
    Queue& queue = SourceQueues()[source];
    // A source destroyed meanwhile gets nothing.
    while (StillRegistered(source) && !queue.events.empty()) {
        // Taken out before sending, so the queue holds only what is still to come. With a and b
        // waiting, an event c sent during the delivery of a lines up behind b.
        PendingEvent event = std::move(queue.events.front());
        queue.events.pop_front();
        SendSafely(source, event.name, event.parameters);
    }
    // Something is left here only if the source went away during the wait or the delivery.
    queue.events.clear();
    queue.draining = false;
}

void DeliverTo(AnalyticsSource* source, const std::string& name, const AnalyticsParameters& parameters)
{
    Queue& queue = SourceQueues()[source];
    // Ready is not enough: a source may have become ready while its drain has yet to run, and a
    // direct send would overtake the waiting events.
    if (queue.events.empty() && source->ready()) {
        SendSafely(source, name, parameters);
        return;
    }
    queue.events.push_back({name, parameters});
    if (!queue.draining) {
        // Set before the start, because the drain clears it at its end; set afterwards, it would
        // stay true if the drain finished within Start.
        queue.draining = true;
        Engine::Coroutines::Start(DrainSource(source));
    }
}

void DeliverToUsed(const std::string& name, const AnalyticsParameters& parameters)
{
    // Needs usedSources_ to be set, so both callers see ready() first. The list dates from Start,
    // hence the check that each source still exists.
    for (AnalyticsSource* source : *AnalyticsManager::usedSources())
        if (StillRegistered(source)) DeliverTo(source, name, parameters);
}

Engine::Task<> DrainHub()
{
    while (!AnalyticsManager::ready()) co_await Engine::EndOfFrame();
    Queue& queue = HubQueue();
    while (!queue.events.empty()) {
        PendingEvent event = std::move(queue.events.front());
        queue.events.pop_front();
        DeliverToUsed(event.name, event.parameters);
    }
    queue.draining = false;
}

} // namespace

// usedSources_ is static and can outlast the hub object, so the instance is checked as well. An
// empty list still counts as ready: events then go to nobody.
bool AnalyticsManager::ready() { return usedSources_.has_value() && instance().IsAlive(); }

void AnalyticsManager::Send(const std::string& name, const AnalyticsParameters& parameters)
{
    Queue& queue = HubQueue();
    if (ready() && queue.events.empty()) {
        DeliverToUsed(name, parameters);
        return;
    }
    queue.events.push_back({name, parameters});
    if (!queue.draining) {
        queue.draining = true;
        Engine::Coroutines::Start(DrainHub());
    }
}

void AnalyticsManager::Reset()
{
    usedSources_.reset();
    HubQueue() = Queue{};
    SourceQueues().clear();
}

std::vector<ReflectionUtils::Type> AnalyticsManager::GetSourceTypes([[maybe_unused]] bool editModeWay)
{
    Reflect::Registry& registry = Reflect::Registry::Global();
    AnalyticsSource::RegisterType(registry);
    const auto& disabled = settings().disabledAnalytics;
    const auto registered = AnalyticsSource::sources();
    std::vector<ReflectionUtils::Type> used;
    for (ReflectionUtils::Type type : ReflectionUtils::GetAllDerivedTypes<AnalyticsSource>(registry)) {
        if (!ReflectionUtils::CanCreateInstance(type)) continue;
        // Compares the exact dynamic type, so a registered source does not stand in for its base
        // class. The first match supplies the module name checked against the disabled list.
        auto source = std::find_if(registered.begin(), registered.end(), [type](const AnalyticsSource* s) {
            return std::type_index(typeid(*s)) == type->cppType;
        });
        if (source == registered.end()) continue;
        if (std::find(disabled.begin(), disabled.end(), (*source)->ModuleName()) != disabled.end()) continue;
        used.push_back(type);
    }
    return used;
}

// The order follows the described types, not the registration, and each type gives one source: of
// two registered with the same type, only the first is used.
std::vector<AnalyticsSource*> AnalyticsManager::GetUsedSources()
{
    const auto registered = AnalyticsSource::sources();
    std::vector<AnalyticsSource*> used;
    for (ReflectionUtils::Type type : GetSourceTypes(false))
        for (AnalyticsSource* source : registered)
            if (std::type_index(typeid(*source)) == type->cppType) {
                used.push_back(source);
                break;
            }
    return used;
}

void AnalyticsManager::Start() { usedSources_ = GetUsedSources(); }

} // namespace HalvornTools::Analytics
