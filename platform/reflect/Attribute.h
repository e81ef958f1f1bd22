#pragma once

#include <memory>
#include <vector>

namespace Reflect {

// Base of every declaration attached to a type or member. Subclasses carry their own data;
// Inherited and AllowMultiple follow the class library's defaults (true, false).
class Attribute {
public:
    virtual ~Attribute() = default;
    virtual bool Inherited() const { return true; }
    virtual bool AllowMultiple() const { return false; }
};

using AttributePtr = std::shared_ptr<const Attribute>;
using AttributeList = std::vector<AttributePtr>;

// The type may be written by the object-graph codec and nested in saved records.
class SerializableAttribute : public Attribute {
public:
    bool Inherited() const override { return false; }
};

// The field is left out of JSON and object-graph texts.
class NonSerializedAttribute : public Attribute {
public:
    bool Inherited() const override { return false; }
};

// A non-public field that is written to JSON all the same.
class SerializeFieldAttribute : public Attribute {
public:
    bool Inherited() const override { return false; }
};

template <class TAttribute>
const TAttribute* FindAttribute(const AttributeList& list)
{
    for (const auto& attribute : list)
        if (auto typed = dynamic_cast<const TAttribute*>(attribute.get())) return typed;
    return nullptr;
}

} // namespace Reflect
