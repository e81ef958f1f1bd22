/*
 * Stores templates in a program-wide map and builds instances from them. Instantiating by name
 * finds the entry, copies it and runs the copy, which creates a root object in the current
 * SceneGraph and passes it to the builder. Failures are logged and give nullptr rather than an
 * exception.
 */
#include "platform/engine/Template.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneGraph.h"

#include <map>

namespace Engine {

namespace {

std::map<std::string, Template>& Registry()
{
    static std::map<std::string, Template> registry;
    return registry;
}

} // namespace

GameObject* Template::Instantiate(Transform* parent) const
{
    if (!builder_) {
        Debug::LogError(Format("Template '{0}' has no builder", name_));
        return nullptr;
    }
    SceneGraph& graph = SceneGraph::Current();
    // Stays open until the function returns, so it covers both creating the root and the whole
    // builder call.
    SceneGraph::ConstructionScope construction(graph);
    GameObject* root = graph.CreateGameObject(name_, parent);
    // The builder can run any code, including code that destroys the root, so later steps go
    // through this handle and not the raw pointer.
    Ref<GameObject> handle(root);
    try {
        builder_(*root);
    } catch (...) {
        Debug::LogCurrentException("in the builder of template " + name_);
        Object::DestroyImmediate(handle);
        return nullptr;
    }
    return handle.Get();
}

GameObject* Object::Instantiate(const Template& source, Transform* parent) { return source.Instantiate(parent); }

void Templates::Register(const std::string& name, Template::Builder builder)
{
    Registry().insert_or_assign(name, Template(name, std::move(builder)));
}

// The pointer refers to the registry's own entry: registering the name again changes what it
// shows, and Unregister leaves it dangling.
const Template* Templates::Find(const std::string& name)
{
    auto it = Registry().find(name);
    return it == Registry().end() ? nullptr : &it->second;
}

GameObject* Templates::Instantiate(const std::string& name, Transform* parent)
{
    const Template* found = Find(name);
    if (!found) {
        Debug::LogError(Format("No template named '{0}'", name));
        return nullptr;
    }
    // A copy: the builder may register templates, which could move the registry's entries.
    Template copy = *found;
    return copy.Instantiate(parent);
}

void Templates::Unregister(const std::string& name) { Registry().erase(name); }

// Names come out sorted, the order of the map.
std::vector<std::string> Templates::Names()
{
    std::vector<std::string> names;
    for (const auto& [name, entry] : Registry()) names.push_back(name);
    return names;
}

} // namespace Engine
