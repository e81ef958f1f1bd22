#pragma once

#include <stdexcept>

namespace Di {

// A binding that cannot be resolved or made (none, several, a cycle, a destroyed instance),
// a binding made after the container started, or misuse of the signal bus.
class DiError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Di
