/*
 * Settles on creation which manager stays: a later copy destroys its object and returns before the
 * base Awake() and DontDestroyOnLoad() run.
 */
#include "HalvornTools/Core/HalvornManager.h"

#include "platform/engine/GameObject.h"

namespace HalvornTools {

void HalvornManager::Awake()
{
    if (HalvornManager* first = instance().Get(); first && first != this) {
        Engine::Object::Destroy(gameObject());
        return;
    }
    ComponentHasInstance<HalvornManager>::Awake();
    Engine::Object::DontDestroyOnLoad(gameObject());
}

} // namespace HalvornTools
