#pragma once

#include "platform/di/Id.h"
#include "platform/engine/Ref.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Di {

class Container;

enum class Scope { Transient, Single };

namespace detail {

// One object a binding made or was given.
struct Instance {
    void* object = nullptr;       // as the binding's concrete type
    std::shared_ptr<void> owner;  // set for plain objects the container made and owns
    Engine::RefBase engineObject; // set for components and scene objects: the alive test

    bool IsAlive() const { return object != nullptr && (engineObject.IsEmpty() || engineObject.IsAlive()); }
};

// A type the binding answers for, and how its concrete object becomes one.
struct Contract {
    std::type_index type;
    std::string name;
    std::function<void*(void*)> upcast;
};

// The type-erased record of one Bind...() call, filled in by its builder.
struct Binding {
    std::size_t index = 0; // in binding order
    std::vector<Contract> contracts;
    bool describedContracts = false; // contracts taken from the type description
    std::optional<Id> id;
    Scope scope = Scope::Transient;
    bool nonLazy = false;
    bool fromInstance = false;
    std::string concreteName;
    std::string group; // scene group of new scene objects; empty: a scene root
    // Makes one new object, constructor injection included; empty while the binding does not
    // say how.
    std::function<Instance(Container&)> make;
    // Field and method injection of a made object; empty when its type has none or making
    // injected it already.
    void (*inject)(void* object, Container& container) = nullptr;

    std::optional<Instance> single;
    bool making = false;

    const Contract* Find(std::type_index type) const
    {
        for (const Contract& c : contracts)
            if (c.type == type) return &c;
        return nullptr;
    }
    std::string ContractNames() const
    {
        std::string out;
        for (const Contract& c : contracts) out += (out.empty() ? "" : ", ") + c.name;
        return out;
    }
};

} // namespace detail
} // namespace Di
