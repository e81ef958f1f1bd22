#pragma once

#include "HalvornTools/Core/RefAction.h"
#include "HalvornTools/ECSGame/Shared/DurableProcess.h"
#include "HalvornTools/ECSGame/StringChar.h"
#include "platform/ecs/DynamicBuffer.h"
#include "platform/ecs/Entity.h"
#include "platform/ecs/World.h"
#include "platform/engine/TypeName.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace HalvornTools::ECSGame {

// Typed and run-time access to the records, buffers and texts of the active entity world.
// Misuse (a record the entity lacks, one it has already, a dead entity) throws the world's
// own Ecs::EcsError; only GetSingleEntity adds a message of its own. Main thread only.
class ECSUtils {
public:
    // Room kept inside the entity for a text's characters; longer texts are kept whole.
    static constexpr int MaxStringChars = 100;

    // The active entity world; throws Ecs::EcsError when none is set.
    static Ecs::World& manager();

    // Typed records.
    template <class T> static T GetComponentData(Ecs::Entity entity) { return manager().GetComponentData<T>(entity); }
    template <class T> static T Get(Ecs::Entity entity) { return GetComponentData<T>(entity); }
    template <class T> static void SetComponentData(Ecs::Entity entity, const T& data)
    {
        manager().SetComponentData<T>(entity, data);
    }
    template <class T> static void Set(Ecs::Entity entity, const T& data) { SetComponentData<T>(entity, data); }
    template <class T> static void AddComponent(Ecs::Entity entity, const T& data)
    {
        manager().AddComponentData<T>(entity, data);
    }
    template <class T> static void Add(Ecs::Entity entity, const T& data) { AddComponent<T>(entity, data); }
    // Reads the record, lets change edit it, writes it back (also when nothing changed).
    template <class T> static void ModifyComponent(Ecs::Entity entity, const RefAction<T>& change)
    {
        Ecs::World& world = manager();
        T data = world.GetComponentData<T>(entity);
        change(data);
        world.SetComponentData<T>(entity, data);
    }
    template <class T> static void Modify(Ecs::Entity entity, const RefAction<T>& change)
    {
        ModifyComponent<T>(entity, change);
    }
    template <class T> static void RemoveComponent(Ecs::Entity entity) { manager().RemoveComponent<T>(entity); }
    template <class T> static bool TryRemoveComponent(Ecs::Entity entity)
    {
        Ecs::World& world = manager();
        if (!world.HasComponent<T>(entity)) return false;
        world.RemoveComponent<T>(entity);
        return true;
    }
    template <class T> static bool HasComponent(Ecs::Entity entity) { return manager().HasComponent<T>(entity); }
    // A copy of the record when the entity has one; else data is all zero and false.
    template <class T> static bool TryGetComponent(Ecs::Entity entity, T& data)
    {
        Ecs::World& world = manager();
        if (world.HasComponent<T>(entity)) {
            data = world.GetComponentData<T>(entity);
            return true;
        }
        data = T{};
        return false;
    }
    template <class T> static bool TryGet(Ecs::Entity entity, T& data) { return TryGetComponent<T>(entity, data); }

    // Entities.
    static Ecs::Entity CreateEntity() { return manager().CreateEntity(); }
    template <class T> static Ecs::Entity CreateEntity(const T& data)
    {
        const Ecs::Entity entity = CreateEntity();
        AddComponent<T>(entity, data);
        return entity;
    }
    template <class T1, class T2> static Ecs::Entity CreateEntity(const T1& data1, const T2& data2)
    {
        const Ecs::Entity entity = CreateEntity<T1>(data1);
        AddComponent<T2>(entity, data2);
        return entity;
    }
    static void RemoveEntity(Ecs::Entity entity) { manager().DestroyEntity(entity); }
    static bool Exists(Ecs::Entity entity) { return manager().Exists(entity); }

    // The one entity that carries T. More than one, or none unless canBeNull, throws
    // std::runtime_error "GetSingleEntity<T>() failed, its N entities actually"; none with
    // canBeNull gives the null entity.
    template <class T> static Ecs::Entity GetSingleEntity(bool canBeNull = false)
    {
        const std::vector<Ecs::Entity> holders = manager().Query<T>();
        return SingleOf(holders, canBeNull, Engine::ShortTypeName(typeid(T)));
    }
    template <class T> static T GetSingleComponentData() { return GetComponentData<T>(GetSingleEntity<T>(false)); }

    // Buffers.
    template <class T> static Ecs::DynamicBuffer<T> AddBuffer(Ecs::Entity entity) { return manager().AddBuffer<T>(entity); }
    template <class T> static Ecs::DynamicBuffer<T> GetBuffer(Ecs::Entity entity) { return manager().GetBuffer<T>(entity); }
    template <class T> static std::vector<T> ToList(const Ecs::DynamicBuffer<T>& buffer) { return buffer.ToVector(); }

    // action for each entity that carried T when the walk began, in world order; entities the
    // action makes or destroys do not change the walk.
    template <class T> static void ForEachEntityWith(const std::function<void(Ecs::Entity)>& action)
    {
        const std::vector<Ecs::Entity> snapshot = manager().Query<T>();
        for (const Ecs::Entity entity : snapshot) action(entity);
    }
    // Empties items (a new list when none is given), appends every entity with T, returns it.
    template <class T> static std::vector<Ecs::Entity>& GetAllEntitiesWith(std::vector<Ecs::Entity>& items)
    {
        items.clear();
        ForEachEntityWith<T>([&items](Ecs::Entity entity) { items.push_back(entity); });
        return items;
    }
    template <class T> static std::vector<Ecs::Entity> GetAllEntitiesWith()
    {
        std::vector<Ecs::Entity> items;
        GetAllEntitiesWith<T>(items);
        return items;
    }

    // The entity has a timed process that has not finished.
    static bool IsInProcess(Ecs::Entity entity);
    // A new entity with a copy of every record and buffer of source; the null entity for null.
    static Ecs::Entity Clone(Ecs::Entity source);

    // Run-time typed records; values are record values of exactly that type.
    static bool HasComponent(Ecs::Entity entity, const Reflect::TypeDescription& componentType);
    static Reflect::Value GetComponentData(Ecs::Entity entity, const Reflect::TypeDescription& componentType);
    static void SetComponentData(Ecs::Entity entity, const Reflect::TypeDescription& componentType, const Reflect::Value& data);
    static void AddComponentData(Ecs::Entity entity, const Reflect::TypeDescription& componentType, const Reflect::Value& data);
    // A copy when present; else data is null and false.
    static bool TryGetComponent(Ecs::Entity entity, const Reflect::TypeDescription& componentType, Reflect::Value& data);

    // Texts kept as buffers of UTF-16 code units.
    static void AddString(Ecs::Entity entity, std::string_view str);
    static void ChangeString(Ecs::Entity entity, std::string_view str);
    // ChangeString when the entity has a text, else AddString.
    static void SetString(Ecs::Entity entity, std::string_view str);
    static bool HasString(Ecs::Entity entity) { return HasComponent<StringChar>(entity); }
    static std::string GetString(Ecs::Entity entity);

private:
    static Ecs::Entity SingleOf(const std::vector<Ecs::Entity>& holders, bool canBeNull, const std::string& typeName);
};

} // namespace HalvornTools::ECSGame
