#pragma once

#include "platform/engine/EventToken.h"
#include "platform/engine/Format.h"
#include "platform/engine/Subscription.h"

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

// Values are part of the log's contract (listeners store and compare them).
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

// "Error", "Assert", "Warning", "Log", "Exception".
const char* LogTypeName(LogType type);

// The engine log. Every message goes to stderr and to every listener, on the main thread, in
// the order the listeners were added.
//
// Stack trace handed to listeners: for Error, Assert and Exception a short text of the calling
// frames (one "at <function>" line each, from the C library's backtrace, so names are only as
// good as the binary's symbols); for an exception caught by the engine it starts with the place
// it was caught ("in Update of Player (Car)"). Log and Warning messages carry an empty trace.
class Debug {
public:
    using Listener = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void LogAssert(std::string_view message);
    // Message: "<exception type>: <what()>". context, when given, opens the stack trace.
    static void LogException(const std::exception& e, std::string_view context = {});
    // For catch (...) blocks: the exception currently being handled.
    static void LogCurrentException(std::string_view context = {});
    static void LogMessage(LogType type, std::string_view message, std::string_view context = {});

    // Logs an assert-level message when condition is false.
    static void Assert(bool condition, std::string_view message = "Assertion failed");

    template <typename... Args>
    static void LogFormat(std::string_view format, const Args&... args)
    {
        Log(Format(format, args...));
    }
    template <typename... Args>
    static void LogWarningFormat(std::string_view format, const Args&... args)
    {
        LogWarning(Format(format, args...));
    }
    template <typename... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args)
    {
        LogError(Format(format, args...));
    }

    // A listener that throws is reported on stderr only (never logged again, which could
    // loop). Listeners may add or remove listeners while being called.
    static EventToken AddListener(Listener listener);
    static bool RemoveListener(EventToken token);
    // The owned form of AddListener: the listener goes when the subscription ends.
    [[nodiscard]] static Subscription Listen(Listener listener);

    // Tests silence the stderr copy; listeners still receive everything.
    static void SetPrintToStderr(bool print);
    static bool printToStderr();
};

} // namespace Engine
