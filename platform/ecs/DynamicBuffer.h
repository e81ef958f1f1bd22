#pragma once

#include "platform/ecs/EcsError.h"
#include "platform/ecs/UntypedBuffer.h"

#include <cstring>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Ecs {

// A typed handle to one entity's buffer of T (a registered buffer element). Same rules as
// UntypedBuffer: direct access to the world's storage, checked on every call. Elements are
// handed out as copies, so no reference can outlive a growth of the buffer.
template <class T>
class DynamicBuffer {
    static_assert(std::is_trivially_copyable_v<T>, "buffer elements are trivially copyable records");

public:
    DynamicBuffer() = default;
    // Fails when the buffer holds another element type.
    explicit DynamicBuffer(UntypedBuffer buffer) : buffer_(buffer)
    {
        if (buffer_.store_ != nullptr && buffer_.ElementType().cppType != std::type_index(typeid(T)))
            throw EcsError("a buffer of " + buffer_.ElementType().fullName + " is not a buffer of " +
                           Reflect::detail::CppTypeName(typeid(T)));
    }

    Entity entity() const { return buffer_.entity(); }
    bool IsValid() const { return buffer_.IsValid(); }
    int Length() const { return buffer_.Length(); }
    bool IsEmpty() const { return Length() == 0; }
    int Capacity() const { return buffer_.Capacity(); }
    int InlineCapacity() const { return buffer_.InlineCapacity(); }

    T operator[](int index) const { return Get(index); }
    T Get(int index) const
    {
        T out;
        std::memcpy(static_cast<void*>(&out), buffer_.ElementAddress(index), sizeof(T));
        return out;
    }
    void Set(int index, const T& element) { buffer_.SetRaw(index, &element); }
    int Add(const T& element) { return buffer_.AddRaw(&element); }
    void Clear() { buffer_.Clear(); }
    void RemoveAt(int index) { buffer_.RemoveAt(index); }

    std::vector<T> ToVector() const
    {
        const int n = Length();
        std::vector<T> out(static_cast<std::size_t>(n));
        if (n > 0) std::memcpy(static_cast<void*>(out.data()), buffer_.ElementAddress(0), sizeof(T) * static_cast<std::size_t>(n));
        return out;
    }

    UntypedBuffer AsUntyped() const { return buffer_; }

private:
    UntypedBuffer buffer_;
};

} // namespace Ecs
