#pragma once

#include "platform/di/DiError.h"
#include "platform/engine/TypeName.h"

#include <functional>

namespace Di {

class Container;

// Base of a factory bound with Container::BindFactory<T, TFactory>(): every Create() makes a
// new T as the binding says (a new component on a new scene object, or a template instance's
// component), injected before its Awake. A game declares its own subclass:
//   class Car::Factory : public Di::PlaceholderFactory<Car> {};
// What Create() makes belongs to its scene object.
template <class T>
class PlaceholderFactory {
public:
    virtual ~PlaceholderFactory() = default;

    T* Create()
    {
        if (!make_)
            throw DiError("the factory of " + Engine::TypeName(typeid(T)) + " was not bound by a container");
        return make_();
    }

private:
    friend class Container;
    template <class U, class F> friend class FactoryBindingBuilder;
    std::function<T*()> make_;
};

} // namespace Di
