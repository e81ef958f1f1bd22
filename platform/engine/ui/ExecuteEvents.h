#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include <exception>
#include <vector>

namespace Engine::UI {

// Delivers an event to the handler components of an object. A handler that throws is logged
// and the others still run; a handler destroyed by an earlier one is skipped.
class ExecuteEvents {
public:
    template <typename Handler>
    static bool CanHandle(const GameObject* object)
    {
        if (!object || !object->IsAlive()) return false;
        for (Handler* handler : object->GetComponents<Handler>())
            if (Receives(handler)) return true;
        return false;
    }

    // Calls call(handler) on every receiving handler of the object; true when there was one.
    template <typename Handler, typename Call>
    static bool Execute(GameObject* object, Call call)
    {
        if (!object || !object->IsAlive()) return false;
        std::vector<Ref<Component>> receivers;
        for (Handler* handler : object->GetComponents<Handler>())
            if (Receives(handler)) receivers.emplace_back(dynamic_cast<Component*>(handler));
        for (const auto& receiver : receivers) {
            Component* component = receiver.Get();
            if (!component) continue;
            Handler* handler = dynamic_cast<Handler*>(component);
            if (!Receives(handler)) continue;
            try {
                call(*handler);
            } catch (const std::exception& e) {
                Debug::LogException(e, "in an event handler of " + component->name());
            } catch (...) {
                Debug::LogError("An event handler of " + component->name() + " threw a non-standard exception");
            }
        }
        return !receivers.empty();
    }

    // The object itself or the nearest parent with a receiving handler; null when none.
    template <typename Handler>
    static GameObject* GetEventHandler(GameObject* object)
    {
        for (GameObject* o = object; o;) {
            if (CanHandle<Handler>(o)) return o;
            Transform* parent = o->transform()->parent();
            o = parent ? parent->gameObject() : nullptr;
        }
        return nullptr;
    }

    // Execute on GetEventHandler's object; answers that object.
    template <typename Handler, typename Call>
    static GameObject* ExecuteHierarchy(GameObject* object, Call call)
    {
        GameObject* target = GetEventHandler<Handler>(object);
        if (target) Execute<Handler>(target, call);
        return target;
    }

private:
    template <typename Handler>
    static bool Receives(Handler* handler)
    {
        if (!handler) return false;
        auto* behaviour = dynamic_cast<Behaviour*>(handler);
        if (behaviour) return behaviour->IsAlive() && behaviour->isActiveAndEnabled();
        auto* component = dynamic_cast<Component*>(handler);
        return component && component->IsAlive();
    }
};

} // namespace Engine::UI
