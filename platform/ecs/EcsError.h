#pragma once

#include <stdexcept>
#include <string>

namespace Ecs {

// Misuse of the entity world: a dead entity, a missing or doubled component, a type that is
// not a component record or buffer element, an index outside a buffer. The world is left as
// it was before the failing call.
class EcsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Update-before / update-after declarations that cannot all hold; the message names the
// classes of the cycle.
class UpdateOrderCycleError : public EcsError {
public:
    using EcsError::EcsError;
};

} // namespace Ecs
