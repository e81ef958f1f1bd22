/*
 * Runs an action at once or hands it to a coroutine that waits out the frames first.
 */
#include "platform/sdk/ReadyAfterFrames.h"

#include "platform/engine/Awaitables.h"
#include "platform/engine/Coroutines.h"

namespace Sdk {

namespace {

// Takes the action by value: the coroutine outlives the call that started it.
Engine::Task<> Later(int frames, std::function<void()> action)
{
    co_await Engine::WaitFrames(frames);
    action();
}

} // namespace

void CallAfterFrames(int frames, std::function<void()> action)
{
    if (!action) return;
    if (frames <= 0) {
        action();
        return;
    }
    Engine::Coroutines::Start(Later(frames, std::move(action)));
}

} // namespace Sdk
