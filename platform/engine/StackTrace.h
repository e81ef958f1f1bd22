#pragma once

#include <string>

namespace Engine {

// The calling frames as "at <function>" lines, skipping `skip` frames of the caller's own
// machinery; at most maxFrames lines.
std::string CaptureStackTrace(int skip = 1, int maxFrames = 16);

// Readable name of a mangled C++ name ("std::runtime_error"); the input when it is not one.
std::string Demangle(const char* mangled);

} // namespace Engine
