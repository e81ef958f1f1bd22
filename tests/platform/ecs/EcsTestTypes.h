#pragma once

#include "platform/ecs/InternalBufferCapacity.h"
#include "platform/reflect/Registry.h"

#include <cstdint>

namespace EcsTest {

struct Position {
    float x;
    float y;
};

struct Health {
    std::int32_t value;
    bool dead;
};

struct Counter {
    std::int64_t count;
};

// A text as a buffer of UTF-16 code units, with room for 100 inside the entity.
struct TextChar {
    std::int32_t charInt;
};

// No capacity declared: the default number that fits in 128 bytes.
struct Waypoint {
    double x;
    double y;
};

struct PlainRecord {
    std::int32_t a;
};

inline void RegisterTypes(Reflect::Registry& r)
{
    r.Record<Position>("EcsTest.Position", Reflect::Kind::ComponentRecord).Field("x", &Position::x).Field("y", &Position::y);
    r.Record<Health>("EcsTest.Health", Reflect::Kind::ComponentRecord)
        .Field("value", &Health::value)
        .Field("dead", &Health::dead);
    r.Record<Counter>("EcsTest.Counter", Reflect::Kind::ComponentRecord).Field("count", &Counter::count);
    r.Record<TextChar>("EcsTest.TextChar", Reflect::Kind::BufferElement)
        .Field("charInt", &TextChar::charInt)
        .Attribute(Ecs::InternalBufferCapacity(100));
    r.Record<Waypoint>("EcsTest.Waypoint", Reflect::Kind::BufferElement).Field("x", &Waypoint::x).Field("y", &Waypoint::y);
    r.Record<PlainRecord>("EcsTest.PlainRecord").Field("a", &PlainRecord::a);
}

} // namespace EcsTest
