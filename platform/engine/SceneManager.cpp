/*
 * Keeps a program-wide table of scene builders by name and carries out scene loads. LoadScene
 * looks the builder up and passes the work to the Runtime as a callback, which ends in Load; that
 * swaps the old roots for the new ones in the current SceneGraph. The active scene name and the
 * sceneLoaded event live in that graph, not here.
 */
#include "platform/engine/SceneManager.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Runtime.h"
#include "platform/engine/Transform.h"

#include <map>

namespace Engine {

namespace {

std::map<std::string, SceneManager::Builder>& Builders()
{
    static std::map<std::string, SceneManager::Builder> builders;
    return builders;
}

std::vector<GameObject*> Roots(bool keptAcrossLoads)
{
    std::vector<GameObject*> roots;
    for (Transform* root : SceneGraph::Current().roots())
        if (root->gameObject()->dontDestroyOnLoad() == keptAcrossLoads) roots.push_back(root->gameObject());
    return roots;
}

void Load(const std::string& name, const SceneManager::Builder& builder)
{
    SceneGraph& graph = SceneGraph::Current();
    // The old roots go first, so their destroy hooks still see the old scene name as the active
    // one.
    graph.DestroyRoots(true);
    graph.SetActiveSceneName(name);
    {
        // The inner block closes the construction scope before sceneLoaded is raised. A builder
        // that throws is logged, and the event still follows.
        SceneGraph::ConstructionScope construction(graph);
        try {
            builder();
        } catch (...) {
            Debug::LogCurrentException("in the builder of scene " + name);
        }
    }
    graph.sceneLoaded().Invoke(name);
}

} // namespace

std::vector<GameObject*> Scene::GetRootGameObjects() const { return Roots(false); }

void SceneManager::Register(const std::string& name, Builder builder) { Builders()[name] = std::move(builder); }

bool SceneManager::Has(const std::string& name) { return Builders().count(name) != 0; }

void SceneManager::LoadScene(const std::string& name)
{
    auto it = Builders().find(name);
    if (it == Builders().end() || !it->second) {
        Debug::LogError(Format("Scene '{0}' cannot be loaded: no scene of that name is registered", name));
        return;
    }
    // Copied because the load may run later, when Register could have replaced the entry.
    Builder builder = it->second;
    Runtime::Current().RequestSceneLoad(name, [name, builder] { Load(name, builder); });
}

Scene SceneManager::GetActiveScene() { return Scene(SceneGraph::Current().activeSceneName()); }

std::vector<GameObject*> SceneManager::GetDontDestroyOnLoadRoots() { return Roots(true); }

Event<const std::string&>& SceneManager::sceneLoaded() { return SceneGraph::Current().sceneLoaded(); }

} // namespace Engine
