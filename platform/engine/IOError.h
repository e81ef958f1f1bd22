#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

// A file could not be read or written; the message names the file and the system's reason.
class IOError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace Engine
