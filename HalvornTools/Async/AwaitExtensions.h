#pragma once

#include "platform/engine/Coroutines.h"
#include "platform/engine/Task.h"

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace HalvornTools {

// Starts awaitable operations from places that cannot await them, without losing failures:
// the engine keeps the task running and logs its error as an exception when it fails. The
// named form also lists the operation while it is pending, for a debug view.
class AwaitExtensions {
public:
    // Returns at once; a failure reaches the engine's log, never the caller.
    template <class T>
    static void WrapErrors(Engine::Task<T> task)
    {
        Engine::Coroutines::Start(std::move(task));
    }
    template <class T>
    static void StartAsync(Engine::Task<T> task)
    {
        WrapErrors(std::move(task));
    }
    // As WrapErrors(task), listed under name from now until the task completes normally; a
    // failed one stays listed.
    template <class T>
    static void WrapErrors(Engine::Task<T> task, std::string name)
    {
        Register(name);
        Engine::Coroutines::Start(Track(std::move(task), std::move(name)));
    }

    // Pending named operations.
    static int count();
    static const std::vector<std::string>& names();
    // Start of each entry of names, in seconds of game time since the app started.
    static const std::vector<float>& times();

    // One line per pending named operation, in start order: the whole seconds of game time
    // since it started, then its name. "" when nothing is pending.
    static std::string debugText();

    // The exit code of a child process of this program once it exits (at once when it has);
    // 128 + the signal number when a signal ended it. Not a child: std::system_error.
    static Engine::Task<int> WaitForExit(pid_t process);

private:
    static void Register(const std::string& name);
    // Removes the first entry of that name.
    static void Unregister(const std::string& name);

    template <class T>
    static Engine::Task<> Track(Engine::Task<T> task, std::string name)
    {
        if (task.IsValid()) co_await task;
        Unregister(name);
    }
};

} // namespace HalvornTools
