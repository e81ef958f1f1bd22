#pragma once

#include <stdexcept>
#include <string>

namespace Reflect {

// Failures of the type descriptions, one class per kind a caller may want to tell apart.
class ReflectError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A boxed value or object is not of the type asked for.
class InvalidCastError : public ReflectError {
public:
    using ReflectError::ReflectError;
};

// A member or object that should be there is missing.
class NullReferenceError : public ReflectError {
public:
    using ReflectError::ReflectError;
};

// A name matches more than one member where one is needed.
class AmbiguousMatchError : public ReflectError {
public:
    using ReflectError::ReflectError;
};

// A call or creation that the description cannot perform (wrong arguments, abstract type...).
class InvalidOperationError : public ReflectError {
public:
    using ReflectError::ReflectError;
};

// Malformed text or bytes (base64, JSON, encoded object graphs).
class FormatError : public ReflectError {
public:
    using ReflectError::ReflectError;
};

// A binary reader ran out of input.
class EndOfStreamError : public ReflectError {
public:
    using ReflectError::ReflectError;
};

} // namespace Reflect
