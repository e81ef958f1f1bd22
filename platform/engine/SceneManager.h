#pragma once

#include "platform/engine/Event.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;

// The loaded scene as code sees it.
class Scene {
public:
    const std::string& name() const { return name_; }
    bool isLoaded() const { return !name_.empty(); }
    // Root objects of the scene, in order; objects kept across loads are not part of it.
    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

private:
    friend class SceneManager;
    explicit Scene(std::string name) : name_(std::move(name)) {}
    std::string name_;
};

// A scene is a builder function that creates its root objects; scenes are registered by name.
//
// LoadScene destroys every scene object not kept with DontDestroyOnLoad (immediately, with
// their disable and destroy hooks), runs the builder (Awake of the new components waits until
// the whole scene is built), then raises sceneLoaded with the scene's name. Asked for during a
// frame, the load happens at the end of that frame, after its deferred destroys; asked for
// between frames it happens at once. An unknown name is an error in the log and changes nothing.
class SceneManager {
public:
    using Builder = std::function<void()>;

    // Registering a name again replaces its builder.
    static void Register(const std::string& name, Builder builder);
    static bool Has(const std::string& name);
    static void LoadScene(const std::string& name);
    static Scene GetActiveScene();
    // Root objects kept across scene loads.
    static std::vector<GameObject*> GetDontDestroyOnLoadRoots();
    // Raised after each load with the scene's name (handlers belong to the running engine).
    static Event<const std::string&>& sceneLoaded();
};

} // namespace Engine
