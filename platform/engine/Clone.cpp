/*
 * Copies a live hierarchy depth first, object by object, noting in one map which copy stands for
 * which original object, transform and component. Once the whole tree exists, that map is used to
 * retarget the handles inside the copies. A construction scope stays open around all of this. A
 * single component is copied by cloning its whole object and looking up the match afterwards.
 */
#include "platform/engine/Clone.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneGraph.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeName.h"

#include <unordered_map>

namespace Engine {

namespace {

using CloneMap = std::unordered_map<const Object*, Object*>;

GameObject* CopyObject(SceneGraph& graph, const GameObject& original, Transform* parent, CloneMap& map)
{
    GameObject* copy = graph.CreateGameObject(original.name(), parent, original.activeSelf());
    copy->layer = original.layer;
    copy->tag = original.tag;
    map[&original] = copy;
    map[original.transform()] = copy->transform();

    Transform* from = original.transform();
    Transform* to = copy->transform();
    to->SetLocalPosition(from->localPosition());
    to->SetLocalRotation(from->localRotation());
    to->SetLocalScale(from->localScale());

    // Index 0 is the transform, which the new object already has and which was mapped above.
    for (int i = 1; i < original.componentCount(); ++i) {
        const Component* component = original.GetComponentAt(i);
        std::unique_ptr<Component> duplicate = component->Clone();
        if (!duplicate) {
            Debug::LogError(Format("Component {0} on '{1}' cannot be copied; the clone goes without it",
                                   ShortTypeName(typeid(*component)), original.name()));
            continue;
        }
        // The raw pointer is taken first because the move empties duplicate.
        Component* attached = duplicate.get();
        graph.AttachComponent(*copy, std::move(duplicate));
        map[component] = attached;
    }
    for (int i = 0; i < from->childCount(); ++i) CopyObject(graph, *from->GetChild(i)->gameObject(), to, map);
    return copy;
}

} // namespace

GameObject* CloneHierarchy(const GameObject* original, Transform* parent)
{
    if (!original || !original->IsAlive()) return nullptr;
    SceneGraph& graph = SceneGraph::Current();
    SceneGraph::ConstructionScope construction(graph);
    CloneMap map;
    GameObject* copy = nullptr;
    {
        CloneRefRecorder recorder;
        copy = CopyObject(graph, *original, parent, map);
        // Runs after the full copy, since a handle may point to a sibling that is copied later.
        recorder.Retarget(map);
    }
    // A root has no parent to supply the offset: an original at local x 1 under an unrotated,
    // unscaled parent at x 10 gives a copy at x 11.
    if (!parent) {
        copy->transform()->SetPositionAndRotation(original->transform()->position(),
                                                  original->transform()->rotation());
    }
    return copy;
}

GameObject* Object::Instantiate(const GameObject* original, Transform* parent)
{
    return CloneHierarchy(original, parent);
}

Component* InstantiateComponentCopy(const Component* originalComponent, Transform* parent)
{
    if (!originalComponent || !originalComponent->IsAlive() || !originalComponent->gameObject()) return nullptr;
    const GameObject* source = originalComponent->gameObject();
    int index = 0;
    while (index < source->componentCount() && source->GetComponentAt(index) != originalComponent) ++index;
    GameObject* copy = CloneHierarchy(source, parent);
    if (!copy) return nullptr;
    if (index == 0) return copy->transform();
    // Uncopyable components are left out, so find it by rank among those of its class.
    int sameBefore = 0;
    // For source components transform, A, B, A with the last one wanted, sameBefore is 1; the
    // search below passes the first A and returns the second, even if B was left out of the copy.
    for (int i = 1; i < index; ++i)
        if (typeid(*source->GetComponentAt(i)) == typeid(*originalComponent)) ++sameBefore;
    for (int i = 1; i < copy->componentCount(); ++i) {
        Component* candidate = copy->GetComponentAt(i);
        if (typeid(*candidate) != typeid(*originalComponent)) continue;
        if (sameBefore-- == 0) return candidate;
    }
    return nullptr;
}

} // namespace Engine
