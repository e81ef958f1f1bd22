#pragma once

#include "HalvornTools/ECSGame/GameRoot.h"
#include "HalvornTools/ECSGame/ViewControllerBase.h"
#include "HalvornTools/Utils/UtilsTransform.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/TypeName.h"
#include "platform/reflect/Registry.h"

#include <string>

namespace HalvornTools::ECSGame {

// A view controller with one instance per class, found on the root's object or made under
// its "ViewControllers" child. Describe a concrete class with Describe(), which also names
// the EnsureInstance the root calls by name.
template <class TSelf>
class ViewController : public ViewControllerBase {
public:
    // The instance made last; nullptr once it is destroyed or before any was made.
    static TSelf* instance() { return static_cast<TSelf*>(instance_.Get()); }

    // The live instance; else the first active TSelf on or under the root's object; else a new
    // one on "ViewControllers/<class name>" under the root.
    static TSelf* EnsureInstance()
    {
        if (TSelf* alive = instance()) return alive;
        Engine::GameObject* rootObject = GameRoot::instance()->gameObject();
        if (TSelf* found = rootObject->template GetComponentInChildren<TSelf>(false)) {
            instance_ = Engine::Ref<ViewController>(found);
            return found;
        }
        Engine::Transform* holder = Utils::GetChild(rootObject->transform(), "ViewControllers");
        if (holder == nullptr) {
            holder = Engine::GameObject::Create("ViewControllers", rootObject->transform())->transform();
            Utils::SetDefaultLocalPosition(holder);
        }
        Engine::GameObject* own = Engine::GameObject::Create(ShortName(), holder);
        Utils::SetDefaultLocalPosition(own->transform());
        TSelf* made = own->template AddComponent<TSelf>();
        instance_ = Engine::Ref<ViewController>(made);
        return made;
    }

    // Describes TSelf as a view controller under its full name.
    static Reflect::TypeBuilder<TSelf> Describe(Reflect::Registry& registry, std::string fullName)
    {
        auto builder = registry.Class<TSelf>(std::move(fullName));
        builder.template Base<ViewControllerBase>().StaticMethod("EnsureInstance", &ViewController::EnsureInstance);
        return builder;
    }

protected:
    // Held as the base: the object is not yet a TSelf while this constructor runs.
    ViewController() { instance_ = Engine::Ref<ViewController>(this); }
    ViewController(const ViewController& other) : ViewControllerBase(other) { instance_ = Engine::Ref<ViewController>(this); }
    ViewController& operator=(const ViewController&) { return *this; }

private:
    static std::string ShortName() { return Engine::ShortTypeName(typeid(TSelf)); }

    static inline Engine::Ref<ViewController> instance_;
};

} // namespace HalvornTools::ECSGame
