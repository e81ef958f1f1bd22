/*
 * Keeps named shader values in one vector searched by name from the front: the first count_
 * entries are live, the rest are cleared leftovers. Setters go through Slot, which finds or makes
 * a live entry; getters go through Find, which sees live entries only, and then check the stored
 * kind. Clear lowers the count without shrinking the vector, so a refill with the same names meets
 * its old entries again.
 */
#include "platform/engine/sdl/MaterialPropertyBlock.h"

#include "platform/engine/sdl/Texture.h"

namespace Engine {

void MaterialPropertyBlock::Clear()
{
    // Arrays keep their storage; textures are let go at once.
    for (std::size_t i = 0; i < count_; ++i)
        if (auto* texture = std::get_if<std::shared_ptr<const Texture>>(&entries_[i].value)) texture->reset();
    count_ = 0;
}

std::vector<std::string> MaterialPropertyBlock::Names() const
{
    std::vector<std::string> names;
    names.reserve(count_);
    for (std::size_t i = 0; i < count_; ++i) names.push_back(entries_[i].name);
    return names;
}

const MaterialPropertyBlock::Entry* MaterialPropertyBlock::Find(const std::string& name) const
{
    for (std::size_t i = 0; i < count_; ++i)
        if (entries_[i].name == name) return &entries_[i];
    return nullptr;
}

// The returned entry may still hold an old value, even of another kind, so the setters assign to
// it at once. The reference is good only until the next Slot call, which may grow the vector.
MaterialPropertyBlock::Entry& MaterialPropertyBlock::Slot(const std::string& name)
{
    for (std::size_t i = 0; i < count_; ++i)
        if (entries_[i].name == name) return entries_[i];
    // A cleared entry of the same name still holds its storage: move it up to the next slot.
    for (std::size_t i = count_; i < entries_.size(); ++i)
        if (entries_[i].name == name) {
            // Swapping keeps the live entries contiguous and in first-write order: with A, B, C
            // all cleared, writing B first gives B, A, C and a count of 1.
            if (i != count_) std::swap(entries_[i], entries_[count_]);
            return entries_[count_++];
        }
    if (count_ == entries_.size()) entries_.push_back(Entry{name, 0.0f});
    else entries_[count_].name = name;
    return entries_[count_++];
}

void MaterialPropertyBlock::SetFloat(const std::string& name, float value) { Slot(name).value = value; }
void MaterialPropertyBlock::SetColor(const std::string& name, Color value) { Slot(name).value = value; }
void MaterialPropertyBlock::SetVector(const std::string& name, Vector4 value) { Slot(name).value = value; }

void MaterialPropertyBlock::SetVectorArray(const std::string& name, std::span<const Vector4> values)
{
    Entry& entry = Slot(name);
    // Assigning into an existing vector keeps its capacity; a value of another kind is replaced by
    // a new vector.
    if (auto* array = std::get_if<std::vector<Vector4>>(&entry.value)) array->assign(values.begin(), values.end());
    else entry.value = std::vector<Vector4>(values.begin(), values.end());
}

void MaterialPropertyBlock::SetTexture(const std::string& name, std::shared_ptr<const Texture> texture)
{
    Slot(name).value = std::move(texture);
}

float MaterialPropertyBlock::GetFloat(const std::string& name, float fallback) const
{
    const Entry* entry = Find(name);
    // get_if yields null on a kind mismatch, so a colour read as a float gives the fallback rather
    // than a conversion.
    const float* value = entry ? std::get_if<float>(&entry->value) : nullptr;
    return value ? *value : fallback;
}

Color MaterialPropertyBlock::GetColor(const std::string& name, Color fallback) const
{
    const Entry* entry = Find(name);
    const Color* value = entry ? std::get_if<Color>(&entry->value) : nullptr;
    return value ? *value : fallback;
}

Vector4 MaterialPropertyBlock::GetVector(const std::string& name, Vector4 fallback) const
{
    const Entry* entry = Find(name);
    const Vector4* value = entry ? std::get_if<Vector4>(&entry->value) : nullptr;
    return value ? *value : fallback;
}

std::span<const Vector4> MaterialPropertyBlock::GetVectorArray(const std::string& name) const
{
    const Entry* entry = Find(name);
    const auto* value = entry ? std::get_if<std::vector<Vector4>>(&entry->value) : nullptr;
    // The span views the block's own storage, so writing this name again can leave it dangling.
    return value ? std::span<const Vector4>(*value) : std::span<const Vector4>();
}

std::shared_ptr<const Texture> MaterialPropertyBlock::GetTexture(const std::string& name) const
{
    const Entry* entry = Find(name);
    const auto* value = entry ? std::get_if<std::shared_ptr<const Texture>>(&entry->value) : nullptr;
    return value ? *value : nullptr;
}

} // namespace Engine
