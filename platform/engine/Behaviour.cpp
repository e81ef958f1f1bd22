/*
 * Switches a behaviour on and off and cancels its coroutines, telling the scene graph of a change
 * only while the behaviour is alive on an object.
 */
#include "platform/engine/Behaviour.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/SceneGraph.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled)
{
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (gameObject() && IsAlive()) SceneGraph::Current().Sync(*this);
}

bool Behaviour::isActiveAndEnabled() const
{
    return enabled_ && !destroying_ && gameObject() && gameObject()->activeInHierarchy();
}

void Behaviour::StopAllCoroutines()
{
    // Without a runtime there is no scheduler to ask, so nothing happens.
    if (Runtime* runtime = Runtime::Find()) runtime->scheduler().CancelOwnedBy(this);
}

} // namespace Engine
