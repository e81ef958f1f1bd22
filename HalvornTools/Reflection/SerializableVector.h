#pragma once

// Plain float records marked serializable that convert to and from the engine's vectors and
// rotation, so such values can live in serialized records.

#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

#include <string>

namespace Reflect {
class Registry;
}

namespace HalvornTools {

struct SerializableVector2 {
    float x = 0.0f;
    float y = 0.0f;

    SerializableVector2() = default;
    SerializableVector2(float rX, float rY) : x(rX), y(rY) {}
    SerializableVector2(const Engine::Vector2& v) : x(v.x), y(v.y) {}
    operator Engine::Vector2() const { return ToVec(); }
    Engine::Vector2 ToVec() const { return {x, y}; }
    // "[x, y]" with the class library's default float text.
    std::string ToString() const;
};

struct SerializableVector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    SerializableVector3() = default;
    SerializableVector3(float rX, float rY, float rZ) : x(rX), y(rY), z(rZ) {}
    SerializableVector3(const Engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}
    operator Engine::Vector3() const { return ToVec(); }
    Engine::Vector3 ToVec() const { return {x, y, z}; }
    std::string ToString() const;
};

struct SerializableQuaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    SerializableQuaternion() = default;
    SerializableQuaternion(float rX, float rY, float rZ, float rW) : x(rX), y(rY), z(rZ), w(rW) {}
    SerializableQuaternion(const Engine::Quaternion& q) : x(q.x), y(q.y), z(q.z), w(q.w) {}
    operator Engine::Quaternion() const { return ToQuaternion(); }
    Engine::Quaternion ToQuaternion() const { return {x, y, z, w}; }
    std::string ToString() const;
};

// Describes the records of this module: call once, in the toolkit's registration order.
void RegisterReflectionTypes(Reflect::Registry& registry);

} // namespace HalvornTools
