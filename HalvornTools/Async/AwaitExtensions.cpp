/*
 * Keeps the list of pending named operations and polls child processes for their exit. The named
 * WrapErrors calls Register, and its Track coroutine calls Unregister after the awaited task ends
 * normally. Both work on one process-wide Registry, which the accessors and debugText read.
 */
#include "HalvornTools/Async/AwaitExtensions.h"

#include "platform/engine/Awaitables.h"
#include "platform/engine/Format.h"
#include "platform/engine/Time.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <system_error>
#include <sys/wait.h>

namespace HalvornTools {

namespace {

struct Registry {
    int count = 0;
    // names and times are parallel: entry i of both belongs to one operation, so they are added to
    // and erased from together.
    std::vector<std::string> names;
    std::vector<float> times;
};

Registry& Pending()
{
    static Registry registry;
    return registry;
}

} // namespace

int AwaitExtensions::count() { return Pending().count; }
const std::vector<std::string>& AwaitExtensions::names() { return Pending().names; }
const std::vector<float>& AwaitExtensions::times() { return Pending().times; }

void AwaitExtensions::Register(const std::string& name)
{
    Registry& pending = Pending();
    pending.count += 1;
    pending.names.push_back(name);
    pending.times.push_back(Engine::Time::time());
}

void AwaitExtensions::Unregister(const std::string& name)
{
    Registry& pending = Pending();
    pending.count -= 1;
    auto it = std::find(pending.names.begin(), pending.names.end(), name);
    if (it == pending.names.end()) return;
    // Computed before the erase, which invalidates the iterator.
    const auto index = it - pending.names.begin();
    pending.names.erase(it);
    pending.times.erase(pending.times.begin() + index);
}

std::string AwaitExtensions::debugText()
{
    const Registry& pending = Pending();
    std::string text;
    const float now = Engine::Time::time();
    for (std::size_t i = 0; i < pending.names.size(); ++i) {
        // Whole seconds, rounded down: started at 12.0 and now 14.9 gives 2.
        const auto seconds = static_cast<long long>(std::trunc(now - pending.times[i]));
        text += Engine::Format("{0}{1}", seconds, pending.names[i]) + "\n";
    }
    return text;
}

Engine::Task<int> AwaitExtensions::WaitForExit(pid_t process)
{
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(process, &status, WNOHANG);
        if (done == -1) {
            // A signal interrupted the call, which says nothing about the child, so ask again at
            // once.
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(), "waiting for process " + std::to_string(process));
        }
        // WNOHANG makes waitpid return 0 while the child runs; that falls through to the next
        // poll.
        if (done == process) {
            if (WIFEXITED(status)) co_return WEXITSTATUS(status);
            // Ended by signal 9, the result is 137.
            if (WIFSIGNALED(status)) co_return 128 + WTERMSIG(status);
        }
        // One poll per frame keeps the frame loop running while the child works.
        co_await Engine::NextFrame{};
    }
}

} // namespace HalvornTools
