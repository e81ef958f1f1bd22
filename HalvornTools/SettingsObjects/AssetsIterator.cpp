/*
 * Walks a scene in two steps: it collects handles to the roots, then visits each root's hierarchy
 * with the caller's action.
 */
#include "HalvornTools/SettingsObjects/AssetsIterator.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

#include <vector>

namespace HalvornTools {

bool AssetsIterator::IterateOpenedScene(const std::function<void(Engine::GameObject&)>& action)
{
    Engine::Runtime* runtime = Engine::Runtime::Find();
    if (!runtime) return false;
    // Calling an empty std::function would throw; the scene exists, so the answer is still true.
    if (!action) return true;
    // Handles: the action may destroy or add objects while the walk goes on.
    std::vector<Engine::Ref<Engine::GameObject>> roots;
    // The list is complete before the first action runs, so roots added by the action are not
    // visited.
    for (Engine::Transform* root : runtime->graph().roots())
        if (!root->gameObject()->dontDestroyOnLoad()) roots.emplace_back(root->gameObject());
    for (const auto& root : roots)
        if (Engine::GameObject* object = root.Get()) object->VisitHierarchy(true, action);
    return true;
}

} // namespace HalvornTools
