#pragma once

#include "platform/reflect/Attribute.h"
#include "platform/reflect/TypeDescription.h"

#include <cstddef>
#include <memory>

namespace Ecs {

// How many elements of a buffer element type are kept inside the entity's own storage before
// the buffer moves to a separate allocation. Attached to the element's description:
//   r.Record<StringChar>("Ns.StringChar", Reflect::Kind::BufferElement)
//       .Field("charInt", &StringChar::charInt)
//       .Attribute(Ecs::InternalBufferCapacity(100));
class InternalBufferCapacityAttribute : public Reflect::Attribute {
public:
    explicit InternalBufferCapacityAttribute(int capacity) : capacity(capacity < 0 ? 0 : capacity) {}
    const int capacity;
};

inline Reflect::AttributePtr InternalBufferCapacity(int capacity)
{
    return std::make_shared<InternalBufferCapacityAttribute>(capacity);
}

// Without the attribute, as many elements as fit in 128 bytes.
inline constexpr std::size_t kDefaultInlineBufferBytes = 128;

inline int InlineCapacityOf(const Reflect::TypeDescription& element)
{
    if (auto a = Reflect::FindAttribute<InternalBufferCapacityAttribute>(element.attributes)) return a->capacity;
    const std::size_t size = element.size == 0 ? 1 : element.size;
    return static_cast<int>(kDefaultInlineBufferBytes / size);
}

} // namespace Ecs
