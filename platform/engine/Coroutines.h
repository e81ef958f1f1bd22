#pragma once

#include "platform/engine/Log.h"
#include "platform/engine/Scheduler.h"
#include "platform/engine/Task.h"

#include <exception>

namespace Engine {

class Object;

// Fire and forget: the scheduler keeps a started task until it finishes. An exception that
// escapes it is logged as an exception at the moment it escapes. With an owner (a scene object
// or a component), the coroutine ends at its current wait once the owner is destroyed (or
// Behaviour::StopAllCoroutines is called) and never runs another line that could touch it.
class Coroutines {
public:
    // Throws std::logic_error when no engine runtime exists.
    template <typename T>
    static void Start(Task<T> task, const Object* owner = nullptr)
    {
        if (!task.IsValid()) return;
        if (task.IsCompleted()) {
            try {
                task.Result();
            } catch (...) {
                Debug::LogCurrentException("in a coroutine");
            }
            return;
        }
        auto handle = task.Detach();
        Scheduler::Current().Adopt(handle, handle.promise(), owner);
    }

    static void StopAll(const Object* owner) { Scheduler::Current().CancelOwnedBy(owner); }
};

} // namespace Engine
