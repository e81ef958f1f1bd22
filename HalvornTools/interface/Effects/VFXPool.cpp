/*
 * Lends effect copies from a queue: Show takes the front copy and passes it this pool, and the
 * copy calls Return when its time is up. While a copy is showing it is not in inPool.
 */
#include "HalvornTools/interface/Effects/VFXPool.h"

#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Transform.h"

#include <algorithm>

namespace HalvornTools::VFX {

void VFXPool::Awake()
{
    for (int i = 0; i < initialCount; ++i) Instantiate();
}

void VFXPool::Instantiate()
{
    const VFXView* original = template_.Get();
    if (!original) {
        Engine::Debug::LogError(Engine::Format("VFXPool {0} has no effect template", name()));
        return;
    }
    VFXView* copy = Engine::Object::Instantiate(original, transform());
    if (!copy) return;
    copy->gameObject()->SetActive(false);
    inPool.emplace_back(copy);
}

void VFXPool::Show(Engine::Vector3 pos)
{
    // Copies destroyed from outside are dropped on the way.
    while (!inPool.empty() && !inPool.front()) inPool.pop_front();
    if (inPool.empty()) Instantiate();
    // Still empty when there is no template or the copy failed; the effect is then skipped.
    if (inPool.empty()) return;
    VFXView* view = inPool.front().Get();
    inPool.pop_front();
    view->Show(pos, this);
}

void VFXPool::Return(VFXView* inst)
{
    if (!inst) return;
    Engine::Ref<VFXView> ref(inst);
    // A copy returned twice must not be queued twice, or two showings would share it.
    if (std::find(inPool.begin(), inPool.end(), ref) != inPool.end()) return;
    inPool.push_back(std::move(ref));
}

} // namespace HalvornTools::VFX
