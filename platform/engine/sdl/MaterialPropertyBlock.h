#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector4.h"

#include <memory>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace Engine {

class Texture;

// Named values handed to a shader with one draw call: floats, colours, 4D vectors, arrays
// of 4D vectors and textures. Names keep the order of their first write; writing a name
// again replaces its value in place (an array reuses its storage, so a block refilled every
// frame allocates nothing once warmed up). Reading a name of another kind gives the default.
class MaterialPropertyBlock {
public:
    using Value = std::variant<float, Color, Vector4, std::vector<Vector4>, std::shared_ptr<const Texture>>;
    struct Entry {
        std::string name;
        Value value;
    };

    void Clear();
    bool isEmpty() const { return count_ == 0; }
    // Names in the order they were first written since the last Clear.
    std::vector<std::string> Names() const;
    bool HasProperty(const std::string& name) const { return Find(name) != nullptr; }

    void SetFloat(const std::string& name, float value);
    void SetColor(const std::string& name, Color value);
    void SetVector(const std::string& name, Vector4 value);
    void SetVectorArray(const std::string& name, std::span<const Vector4> values);
    void SetTexture(const std::string& name, std::shared_ptr<const Texture> texture);

    float GetFloat(const std::string& name, float fallback = 0.0f) const;
    Color GetColor(const std::string& name, Color fallback = Color::white) const;
    Vector4 GetVector(const std::string& name, Vector4 fallback = Vector4::zero) const;
    // Empty when the name holds no array.
    std::span<const Vector4> GetVectorArray(const std::string& name) const;
    std::shared_ptr<const Texture> GetTexture(const std::string& name) const;

private:
    const Entry* Find(const std::string& name) const;
    Entry& Slot(const std::string& name);

    // Entries past count_ are cleared ones kept for their storage.
    std::vector<Entry> entries_;
    std::size_t count_ = 0;
};

} // namespace Engine
