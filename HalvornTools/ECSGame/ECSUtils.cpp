/*
 * Implements the parts of the entity helpers that need no template: finding the active world,
 * cloning, access by run-time type, and texts. Everything reaches the world through manager(), so
 * each call needs an active one. Texts are converted between UTF-8 strings and buffers of
 * StringChar, one element per UTF-16 unit.
 */
#include "HalvornTools/ECSGame/ECSUtils.h"

#include "HalvornTools/Utils/Utf16.h"
#include "platform/engine/Format.h"

#include <stdexcept>

namespace HalvornTools::ECSGame {

Ecs::World& ECSUtils::manager()
{
    // Looked up on every call and not cached, so the helpers follow a change of the active world.
    Ecs::World* world = Ecs::World::Active();
    if (world == nullptr) throw Ecs::EcsError("no entity world is active");
    return *world;
}

Ecs::Entity ECSUtils::SingleOf(const std::vector<Ecs::Entity>& holders, bool canBeNull, const std::string& typeName)
{
    // canBeNull excuses only an empty result; two holders throw either way.
    if (holders.size() > 1 || (holders.empty() && !canBeNull))
        throw std::runtime_error(
            Engine::Format("GetSingleEntity<{0}>() failed, its {1} entities actually", typeName, holders.size()));
    return holders.empty() ? Ecs::Entity::Null() : holders.front();
}

bool ECSUtils::IsInProcess(Ecs::Entity entity)
{
    DurableProcess process;
    // An entity without a process counts as not in process, the same as one whose process has
    // finished.
    return TryGetComponent<DurableProcess>(entity, process) && !process.finished();
}

Ecs::Entity ECSUtils::Clone(Ecs::Entity source)
{
    if (source.IsNull()) return Ecs::Entity::Null();
    Ecs::World& world = manager();
    // The type list is taken from the source before the copy exists and drives the whole loop.
    // Buffers are copied element by element, other records as one value.
    const auto types = world.GetComponentTypes(source);
    const Ecs::Entity copy = world.CreateEntity();
    for (const Reflect::TypeDescription* type : types) {
        if (type->kind == Reflect::Kind::BufferElement) {
            Ecs::UntypedBuffer from = world.GetBuffer(source, *type);
            Ecs::UntypedBuffer to = world.AddBuffer(copy, *type);
            for (int i = 0; i < from.Length(); ++i) to.AddRaw(from.ElementAddress(i));
        } else {
            world.AddComponentData(copy, *type, world.GetComponentData(source, *type));
        }
    }
    return copy;
}

bool ECSUtils::HasComponent(Ecs::Entity entity, const Reflect::TypeDescription& componentType)
{
    return manager().HasComponent(entity, componentType);
}

Reflect::Value ECSUtils::GetComponentData(Ecs::Entity entity, const Reflect::TypeDescription& componentType)
{
    return manager().GetComponentData(entity, componentType);
}

void ECSUtils::SetComponentData(Ecs::Entity entity, const Reflect::TypeDescription& componentType, const Reflect::Value& data)
{
    manager().SetComponentData(entity, componentType, data);
}

void ECSUtils::AddComponentData(Ecs::Entity entity, const Reflect::TypeDescription& componentType, const Reflect::Value& data)
{
    manager().AddComponentData(entity, componentType, data);
}

bool ECSUtils::TryGetComponent(Ecs::Entity entity, const Reflect::TypeDescription& componentType, Reflect::Value& data)
{
    Ecs::World& world = manager();
    if (world.HasComponent(entity, componentType)) {
        data = world.GetComponentData(entity, componentType);
        return true;
    }
    // Clears whatever the caller's variable held, so an old value cannot pass for a found one.
    data = Reflect::Value();
    return false;
}

void ECSUtils::AddString(Ecs::Entity entity, std::string_view str)
{
    // ChangeString expects the buffer to exist, so it is added empty first and then filled.
    AddBuffer<StringChar>(entity);
    ChangeString(entity, str);
}

void ECSUtils::ChangeString(Ecs::Entity entity, std::string_view str)
{
    Ecs::DynamicBuffer<StringChar> buffer = GetBuffer<StringChar>(entity);
    buffer.Clear();
    // A character outside the basic plane takes two elements: U+1F600 is stored as 0xD83D and
    // 0xDE00.
    for (const char16_t unit : Utf16::FromUtf8(str)) buffer.Add(StringChar{static_cast<std::int32_t>(unit)});
}

void ECSUtils::SetString(Ecs::Entity entity, std::string_view str)
{
    if (HasString(entity)) ChangeString(entity, str);
    else AddString(entity, str);
}

std::string ECSUtils::GetString(Ecs::Entity entity)
{
    // A local text rather than a shared builder, so reading texts can nest.
    const Ecs::DynamicBuffer<StringChar> buffer = GetBuffer<StringChar>(entity);
    std::u16string units;
    units.reserve(static_cast<std::size_t>(buffer.Length()));
    // charInt is wider than a UTF-16 unit, so only its low 16 bits are used. Surrogate pairs are
    // rejoined by converting the whole text at once, not unit by unit.
    for (int i = 0; i < buffer.Length(); ++i) units.push_back(static_cast<char16_t>(buffer[i].charInt & 0xFFFF));
    return Utf16::ToUtf8(units);
}

} // namespace HalvornTools::ECSGame
