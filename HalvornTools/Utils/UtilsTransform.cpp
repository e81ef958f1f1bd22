#include "HalvornTools/Utils/UtilsTransform.h"

#include "platform/engine/Object.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

#include <algorithm>
#include <filesystem>

namespace HalvornTools::Utils {

namespace {

template <typename T>
T* Required(T* object, const char* what)
{
    if (!object || !object->IsAlive()) throw Engine::MissingReferenceError(std::string(what) + " is missing");
    return object;
}

} // namespace

void SetActiveSafe(const Engine::Ref<Engine::GameObject>& go, bool val)
{
    if (Engine::GameObject* object = go.Get()) object->SetActive(val);
}

void SetActiveSafe(const Engine::Ref<Engine::Component>& c, bool val)
{
    if (Engine::Component* component = c.Get()) component->gameObject()->SetActive(val);
}

void SetTextSafe(const Engine::Ref<Engine::UI::Text>& label, std::string_view text)
{
    if (Engine::UI::Text* alive = label.Get()) alive->text = std::string(text);
}

void SetSafe(const Engine::Ref<Engine::UI::Text>& label, std::string_view text)
{
    SetTextSafe(label, text);
}

void SetSpriteSafe(const Engine::Ref<Engine::UI::Image>& pic, std::shared_ptr<Engine::UI::Sprite> sprite)
{
    if (Engine::UI::Image* alive = pic.Get()) alive->sprite = std::move(sprite);
}

void DestroyAlways(Engine::Transform* tr)
{
    Engine::Object::Destroy(Required(tr, "transform")->gameObject());
}

void DestroyChildren(Engine::Transform* tr)
{
    Required(tr, "transform");
    for (int i = tr->childCount() - 1; i >= 0; --i) DestroyAlways(tr->GetChild(i));
}

void DestroyChildrenImmediate(Engine::Transform* tr)
{
    Required(tr, "transform");
    for (int i = tr->childCount() - 1; i >= 0; --i) {
        // A child's destroy hook may remove siblings; re-check the index.
        if (i >= tr->childCount()) continue;
        Engine::Object::DestroyImmediate(tr->GetChild(i)->gameObject());
    }
}

void DestroyEditOrPlayMode(Engine::GameObject* go)
{
    Engine::Object::Destroy(Required(go, "scene object"));
}

bool DestroyIfPlaying(Engine::Component* component)
{
    Engine::Object::Destroy(Required(component, "component"));
    return true;
}

bool IsTemplateOpenForEditing(const Engine::GameObject*)
{
    return false;
}

bool TemplateObjectChangesAllowed(const Engine::GameObject*)
{
    return true;
}

Engine::Transform* GetChild(const Engine::Transform* transform, std::string_view name)
{
    Required(transform, "transform");
    for (int i = 0; i < transform->childCount(); ++i) {
        Engine::Transform* child = transform->GetChild(i);
        if (child->gameObject()->name() == name) return child;
    }
    return nullptr;
}

void IterateChildren(Engine::Transform* tr, const std::function<void(Engine::Transform*)>& action)
{
    Required(tr, "transform");
    if (action) action(tr);
    for (int i = 0; i < tr->childCount(); ++i) IterateChildren(tr->GetChild(i), action);
}

void IterateChildren(Engine::GameObject* go, const std::function<void(Engine::GameObject*)>& action)
{
    Required(go, "scene object");
    if (action) action(go);
    Engine::Transform* tr = go->transform();
    for (int i = 0; i < tr->childCount(); ++i) IterateChildren(tr->GetChild(i)->gameObject(), action);
}

void SetLayerRecursively(Engine::GameObject* go, int layer)
{
    IterateChildren(Required(go, "scene object")->transform(),
                    [layer](Engine::Transform* t) { t->gameObject()->layer = layer; });
}

std::vector<Engine::Transform*> GetAllEnabledRootTransformsOnScene()
{
    std::vector<Engine::Transform*> roots;
    for (Engine::Transform* t : Engine::Object::FindObjectsOfType<Engine::Transform>())
        if (!t->parent() && t->gameObject()->name() != Engine::GameObject::kDefaultName) roots.push_back(t);
    return roots;
}

std::string FullName(const Engine::Transform* tr)
{
    Required(tr, "transform");
    std::vector<const Engine::Transform*> chain;
    for (const Engine::Transform* t = tr; t; t = t->parent()) chain.push_back(t);
    std::string name;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (it != chain.rbegin()) name += '.';
        name += (*it)->gameObject()->name();
    }
    return name;
}

void SetDefaultLocalPosition(Engine::Transform* t)
{
    Required(t, "transform");
    t->SetLocalPosition(Engine::Vector3::zero);
    t->SetLocalRotation(Engine::Quaternion::identity);
    t->SetLocalScale(Engine::Vector3::one);
}

PositionRotation GetPositionRotation(const Engine::Transform* tr)
{
    Required(tr, "transform");
    return {tr->position(), tr->rotation()};
}

void SetPositionRotation(Engine::Transform* tr, const PositionRotation& posRot)
{
    Required(tr, "transform")->SetPositionAndRotation(posRot.position, posRot.rotation);
}

PositionRotation GetLocalPositionRotation(const Engine::Transform* tr)
{
    Required(tr, "transform");
    return {tr->localPosition(), tr->localRotation()};
}

void SetLocalPositionRotation(Engine::Transform* tr, const PositionRotation& posRot)
{
    Required(tr, "transform");
    tr->SetLocalPosition(posRot.position);
    tr->SetLocalRotation(posRot.rotation);
}

bool IsHorizontal()
{
    return Engine::Screen::width() >= Engine::Screen::height();
}

bool IsVertical()
{
    return Engine::Screen::width() < Engine::Screen::height();
}

bool IsVertical(Engine::ScreenOrientation orient)
{
    return orient == Engine::ScreenOrientation::Portrait || orient == Engine::ScreenOrientation::PortraitUpsideDown;
}

bool IsHorizontal(Engine::ScreenOrientation orient)
{
    return orient == Engine::ScreenOrientation::LandscapeLeft || orient == Engine::ScreenOrientation::LandscapeRight;
}

bool IsInsideScreen(Engine::Vector3 pos, const Engine::Camera* cam)
{
    if (!cam) cam = Engine::Camera::main();
    Required(cam, "camera");
    Engine::Vector3 viewport = cam->WorldToViewportPoint(pos);
    return viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

std::vector<std::string> GetFiles(const std::string& folder, const std::string& extension)
{
    const std::string suffix = "." + extension;
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = entry.path().filename().string();
        if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            files.push_back(entry.path().string());
    }
    // The directory walk has no defined order; callers get a stable one.
    std::sort(files.begin(), files.end());
    return files;
}

} // namespace HalvornTools::Utils
