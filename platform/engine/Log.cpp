/*
 * Prints engine messages to stderr, unless that is switched off, and passes them to the registered
 * listeners. The public logging calls meet in LogMessage, which builds the trace and hands both
 * texts to Dispatch; Dispatch walks the listener list held in one function-local state. Because
 * listeners may log, subscribe or unsubscribe while being called, removal during a walk only marks
 * a slot, and the outermost Dispatch erases marked slots afterwards. Nothing here locks, so calls
 * have to come from one thread.
 */
#include "platform/engine/Log.h"

#include "platform/engine/StackTrace.h"

#include <cstdio>
#include <typeinfo>
#include <vector>

namespace Engine {

namespace {

struct ListenerSlot {
    std::uint64_t id;
    Debug::Listener listener;
    bool removed;
};

struct LogState {
    std::vector<ListenerSlot> listeners;
    std::uint64_t nextId = 1;
    int dispatchDepth = 0;
    bool printToStderr = true;
};

LogState& State()
{
    static LogState state;
    return state;
}

// A listener that logs from inside its own call would otherwise recurse without end.
constexpr int kMaxDispatchDepth = 4;

void Dispatch(LogType type, const std::string& message, const std::string& stackTrace)
{
    LogState& state = State();
    if (state.printToStderr) {
        if (type == LogType::Log)
            std::fprintf(stderr, "%s\n", message.c_str());
        else
            std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), message.c_str());
        if (type == LogType::Exception && !stackTrace.empty()) std::fprintf(stderr, "%s", stackTrace.c_str());
    }
    // The stderr copy is written before this check, so a message past the limit is still printed.
    // With a listener that logs on every call, messages at depths 0 to 3 reach the listeners and
    // the one at depth 4 stops here.
    if (state.dispatchDepth >= kMaxDispatchDepth) return;

    ++state.dispatchDepth;
    // The count is taken once, so a listener added during this message first hears a later one.
    // Slots are reached by index because push_back may move them.
    const std::size_t count = state.listeners.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (state.listeners[i].removed) continue;
        // The call runs on a copy, since adding a listener from inside it can reallocate the
        // vector that holds the original.
        Debug::Listener listener = state.listeners[i].listener;
        try {
            listener(message, stackTrace, type);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "[Error] A log listener threw: %s\n", e.what());
        } catch (...) {
            std::fprintf(stderr, "[Error] A log listener threw a non-standard exception\n");
        }
    }
    --state.dispatchDepth;
    // Erasing at a deeper level would shift the slots under an outer loop that is still counting.
    if (state.dispatchDepth == 0)
        std::erase_if(state.listeners, [](const ListenerSlot& slot) { return slot.removed; });
}

std::string TraceFor(LogType type, std::string_view context)
{
    std::string trace;
    // The context comes first, on its own line, and is kept even for types that get no captured
    // frames.
    if (!context.empty()) {
        trace.assign(context);
        trace += '\n';
    }
    if (type == LogType::Error || type == LogType::Assert || type == LogType::Exception)
        trace += CaptureStackTrace(3);
    return trace;
}

} // namespace

const char* LogTypeName(LogType type)
{
    switch (type) {
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Warning: return "Warning";
    case LogType::Log: return "Log";
    case LogType::Exception: return "Exception";
    }
    return "Log";
}

void Debug::LogMessage(LogType type, std::string_view message, std::string_view context)
{
    Dispatch(type, std::string(message), TraceFor(type, context));
}

void Debug::Log(std::string_view message) { LogMessage(LogType::Log, message); }
void Debug::LogWarning(std::string_view message) { LogMessage(LogType::Warning, message); }
void Debug::LogError(std::string_view message) { LogMessage(LogType::Error, message); }
void Debug::LogAssert(std::string_view message) { LogMessage(LogType::Assert, message); }

void Debug::Assert(bool condition, std::string_view message)
{
    if (!condition) LogMessage(LogType::Assert, message);
}

void Debug::LogException(const std::exception& e, std::string_view context)
{
    std::string message = Demangle(typeid(e).name());
    message += ": ";
    message += e.what();
    LogMessage(LogType::Exception, message, context);
}

void Debug::LogCurrentException(std::string_view context)
{
    try {
        // Rethrows the exception being handled to recover its type; outside a catch block this
        // would end the program through std::terminate.
        throw;
    } catch (const std::exception& e) {
        LogException(e, context);
    } catch (...) {
        LogMessage(LogType::Exception, "non-standard exception", context);
    }
}

EventToken Debug::AddListener(Listener listener)
{
    if (!listener) return {};
    LogState& state = State();
    // Ids count up and are not reused, so an old token cannot remove a later listener.
    EventToken token{state.nextId++};
    state.listeners.push_back({token.id, std::move(listener), false});
    return token;
}

Subscription Debug::Listen(Listener listener)
{
    const EventToken token = AddListener(std::move(listener));
    if (!token) return {};
    return Subscription([token] { RemoveListener(token); });
}

bool Debug::RemoveListener(EventToken token)
{
    LogState& state = State();
    for (auto& slot : state.listeners) {
        if (slot.id == token.id && !slot.removed) {
            slot.removed = true;
            if (state.dispatchDepth == 0)
                std::erase_if(state.listeners, [](const ListenerSlot& s) { return s.removed; });
            return true;
        }
    }
    return false;
}

void Debug::SetPrintToStderr(bool print) { State().printToStderr = print; }
bool Debug::printToStderr() { return State().printToStderr; }

} // namespace Engine
