#pragma once

#include "HalvornTools/Utils/OrderedDictionary.h"
#include "HalvornTools/Utils/UtilsCollections.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

#include <cstdint>
#include <functional>
#include <ranges>
#include <type_traits>
#include <vector>

// Queries over engine objects that ask the engine whether an object is alive, and the upkeep
// of lists and dictionaries of views copied from a template.
namespace HalvornTools::Utils {

namespace Detail {

// Ids of views leaving a dictionary; reused by every UpdateTemplatesDictionary call.
std::vector<std::int64_t>& TemplatesToRemove();

template <typename T>
T* RequireAlive(T* object, const char* what)
{
    if (!object || !object->IsAlive()) throw Engine::MissingReferenceError(std::string(what) + " is missing");
    return object;
}

template <typename R>
struct RefTarget;
template <typename T>
struct RefTarget<Engine::Ref<T>> {
    using type = T;
};

template <typename V>
auto* ViewPointer(const V& view)
{
    if constexpr (std::is_pointer_v<V>)
        return (view && view->IsAlive()) ? view : nullptr;
    else
        return view.Get();
}

} // namespace Detail

// Calls action(component) when the component is alive and action is set.
template <typename T, typename F>
void Safe(const Engine::Ref<T>& component, F&& action)
{
    T* alive = component.Get();
    if (!alive) return;
    if constexpr (std::is_constructible_v<bool, const std::remove_cvref_t<F>&>)
        if (!static_cast<bool>(action)) return;
    action(alive);
}

template <typename T>
T* GetOrAddComponent(Engine::GameObject* go)
{
    Detail::RequireAlive(go, "scene object");
    if (T* existing = go->GetComponent<T>()) return existing;
    return go->AddComponent<T>();
}

template <typename T>
T* GetOrAddTransform(Engine::GameObject* go)
{
    return GetOrAddComponent<T>(go);
}

// Every live component of type T, inactive scene objects included, in hierarchy order.
template <typename T>
void IterateSceneObjectsWithInactive(const std::function<void(T*)>& action)
{
    for (T* item : Engine::Object::FindObjectsOfType<T>(true))
        if (action) action(item);
}

template <typename T>
std::vector<T*> FindSceneObjectsWithInactive()
{
    return Engine::Object::FindObjectsOfType<T>(true);
}

// Components of t's object and its descendants (own first, then each child's subtree in
// child order) that implement T.
template <typename T>
std::vector<T*> GetInterfacesInChildren(const Engine::Transform* t, bool includeInactive = false)
{
    Detail::RequireAlive(t, "transform");
    return t->gameObject()->template GetComponentsInChildren<T>(includeInactive);
}

template <typename T>
std::vector<T*> GetInterfacesInChildren(const Engine::GameObject* go)
{
    Detail::RequireAlive(go, "scene object");
    return GetInterfacesInChildren<T>(go->transform(), false);
}

// Makes views show data: views[i] is shown and updated with data[i]; surplus views are hidden,
// never destroyed, and shown again before new copies are made. New views are copies of
// viewTemplate under parent (the template's own parent when parent is null or gone). A
// template that sits under that parent serves as a view itself. Views destroyed by someone
// else are dropped from the list and replaced by new copies.
template <typename TView, std::ranges::random_access_range Data>
void UpdateTemplatesList(std::vector<Engine::Ref<TView>>& views, const Data& data, TView* viewTemplate,
                         Engine::Transform* parent,
                         const std::function<void(const std::ranges::range_value_t<Data>&, TView*)>& updateView)
{
    Detail::RequireAlive(viewTemplate, "template");
    if (!updateView) throw Engine::MissingReferenceError("updateView is missing");
    if (!parent || !parent->IsAlive()) parent = viewTemplate->transform()->parent();

    std::erase_if(views, [](const Engine::Ref<TView>& view) { return !view.IsAlive(); });
    if (viewTemplate->transform()->parent() == parent) AddIfNotExists(views, Engine::Ref<TView>(viewTemplate));

    const std::size_t count = std::ranges::size(data);
    while (views.size() < count) {
        TView* copy = Engine::Object::Instantiate(viewTemplate, parent);
        if (!copy) throw Engine::MissingReferenceError("the template could not be copied");
        views.emplace_back(copy);
    }
    for (std::size_t i = 0; i < count; ++i) {
        TView* view = views[i].operator->();  // throws when a callback destroyed it
        view->gameObject()->SetActive(true);
        updateView(std::ranges::begin(data)[i], view);
    }
    for (std::size_t i = count; i < views.size(); ++i) views[i]->gameObject()->SetActive(false);
}

template <typename TView, std::ranges::random_access_range Data>
void UpdateTemplatesList(std::vector<Engine::Ref<TView>>& views, const Data& data, TView* viewTemplate,
                         const std::function<void(const std::ranges::range_value_t<Data>&, TView*)>& updateView)
{
    UpdateTemplatesList(views, data, viewTemplate, nullptr, updateView);
}

// Makes views hold one live view per entry of data, by id: each surviving view is updated,
// views of vanished ids (and views destroyed from outside) get destroyView (when set) and
// leave views, then views for new ids are made by createView and updated. Maps are any
// dictionaries from a 64-bit id (OrderedDictionary keeps "in its order" meaningful); a view is
// a Ref or a pointer. Not re-entrant: callbacks must not call it again.
template <typename ViewsMap, typename DataMap>
void UpdateTemplatesDictionary(
    ViewsMap& views, const DataMap& data,
    const std::function<typename ViewsMap::mapped_type(const typename DataMap::mapped_type&)>& createView,
    const std::function<void(const typename ViewsMap::mapped_type&)>& destroyView,
    const std::function<void(const typename DataMap::mapped_type&, const typename ViewsMap::mapped_type&)>& updateView)
{
    if (!createView) throw Engine::MissingReferenceError("createView is missing");
    if (!updateView) throw Engine::MissingReferenceError("updateView is missing");
    auto& toRemove = Detail::TemplatesToRemove();
    toRemove.clear();
    for (const auto& [id, view] : views) {
        auto model = data.find(id);
        if (model == data.end() || !Detail::ViewPointer(view)) {
            if (destroyView) destroyView(view);
            toRemove.push_back(id);
        } else {
            updateView(model->second, view);
        }
    }
    for (std::int64_t id : toRemove) views.erase(id);
    for (const auto& [id, model] : data) {
        if (views.find(id) != views.end()) continue;
        auto view = createView(model);
        auto added = views.emplace(id, view).first;
        updateView(model, added->second);
    }
}

// The same, where a new view is a copy under parent of the template getTemplate gives for
// its model, and a view that goes is destroyed with its scene object at the end of the frame.
template <typename ViewsMap, typename DataMap,
          typename TView = typename Detail::RefTarget<typename ViewsMap::mapped_type>::type>
void UpdateTemplatesDictionary(
    ViewsMap& views, const DataMap& data,
    const std::function<TView*(const typename DataMap::mapped_type&)>& getTemplate, Engine::Transform* parent,
    const std::function<void(const typename DataMap::mapped_type&, const Engine::Ref<TView>&)>& updateView)
{
    using Model = typename DataMap::mapped_type;
    if (!getTemplate) throw Engine::MissingReferenceError("getTemplate is missing");
    UpdateTemplatesDictionary<ViewsMap, DataMap>(
        views, data,
        [&](const Model& model) {
            TView* viewTemplate = Detail::RequireAlive(getTemplate(model), "template");
            TView* copy = Engine::Object::Instantiate(viewTemplate, parent);
            if (!copy) throw Engine::MissingReferenceError("the template could not be copied");
            return Engine::Ref<TView>(copy);
        },
        [](const Engine::Ref<TView>& view) {
            if (TView* alive = view.Get()) Engine::Object::Destroy(alive->gameObject());
        },
        updateView);
}

} // namespace HalvornTools::Utils
