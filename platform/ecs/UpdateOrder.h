#pragma once

#include "platform/reflect/Attribute.h"
#include "platform/reflect/TypeDescription.h"

#include <memory>
#include <typeindex>
#include <vector>

namespace Ecs {

// Update-order declarations on a system class, attached to its description:
//   r.Class<PlayerMoney>("Ns.PlayerMoney").Base<Controller>().Attribute(Ecs::UpdateAfter<Player>());
// Each names one class; the system runs before (after) that class and every class derived
// from it. Subclasses inherit the declarations of their bases.
class UpdateBeforeAttribute : public Reflect::Attribute {
public:
    explicit UpdateBeforeAttribute(std::type_index target) : target(target) {}
    bool AllowMultiple() const override { return true; }
    const std::type_index target;
};

class UpdateAfterAttribute : public Reflect::Attribute {
public:
    explicit UpdateAfterAttribute(std::type_index target) : target(target) {}
    bool AllowMultiple() const override { return true; }
    const std::type_index target;
};

template <class T> Reflect::AttributePtr UpdateBefore()
{
    return std::make_shared<UpdateBeforeAttribute>(typeid(T));
}
template <class T> Reflect::AttributePtr UpdateAfter()
{
    return std::make_shared<UpdateAfterAttribute>(typeid(T));
}

struct UpdateOrderDeclarations {
    std::vector<std::type_index> before;
    std::vector<std::type_index> after;
};

// The type's own declarations, then those of its bases, nearest first.
UpdateOrderDeclarations DeclaredUpdateOrder(const Reflect::TypeDescription& type);

// -1: a runs before b; 1: a runs after b; 0: no declaration relates them. The first rule
// that holds decides: a before X with b an X; b before X with a an X; a after X with b an X;
// b after X with a an X.
int CompareUpdateOrder(const Reflect::TypeDescription& a, const Reflect::TypeDescription& b);

// Sorts in place so that every declaration holds; classes no declaration relates keep their
// order. Each item that must follow a later one moves to just behind the first such item,
// and passes repeat until nothing moves. Declarations that form a cycle throw
// UpdateOrderCycleError naming the classes, and leave `types` as it was.
void SortByUpdateOrder(std::vector<const Reflect::TypeDescription*>& types);

} // namespace Ecs
