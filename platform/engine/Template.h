#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Transform;

// A template ("prefab"): a named builder that fills a new root object with components,
// children and local placement. Every instance is built fresh under the given parent, so it
// has exactly the local position, rotation and scale the builder gives it. Awake of the
// instance's components runs once the builder has returned (the builder can set their fields
// first); a builder that leaves the root inactive gets an inactive instance.
class Template {
public:
    using Builder = std::function<void(GameObject& root)>;

    Template() = default;
    Template(std::string name, Builder builder) : name_(std::move(name)), builder_(std::move(builder)) {}

    const std::string& name() const { return name_; }
    bool IsValid() const { return static_cast<bool>(builder_); }
    // The root is named after the template. An exception from the builder is logged and the
    // partly built instance is destroyed; nullptr then.
    GameObject* Instantiate(Transform* parent = nullptr) const;

private:
    std::string name_;
    Builder builder_;
};

// Templates by name, for the whole program. Registering a name again replaces it.
class Templates {
public:
    static void Register(const std::string& name, Template::Builder builder);
    static const Template* Find(const std::string& name);
    // nullptr with an error when no template has that name.
    static GameObject* Instantiate(const std::string& name, Transform* parent = nullptr);
    static void Unregister(const std::string& name);
    static std::vector<std::string> Names();
};

} // namespace Engine
