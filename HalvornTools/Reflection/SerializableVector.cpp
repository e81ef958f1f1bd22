#include "HalvornTools/Reflection/SerializableVector.h"

#include "platform/reflect/NumberText.h"
#include "platform/reflect/Registry.h"

namespace HalvornTools {

std::string SerializableVector2::ToString() const
{
    return "[" + Reflect::FormatSingle(x) + ", " + Reflect::FormatSingle(y) + "]";
}

std::string SerializableVector3::ToString() const
{
    return "[" + Reflect::FormatSingle(x) + ", " + Reflect::FormatSingle(y) + ", " + Reflect::FormatSingle(z) + "]";
}

std::string SerializableQuaternion::ToString() const
{
    return "[" + Reflect::FormatSingle(x) + ", " + Reflect::FormatSingle(y) + ", " + Reflect::FormatSingle(z) + ", " +
           Reflect::FormatSingle(w) + "]";
}

void RegisterReflectionTypes(Reflect::Registry& registry)
{
    using Reflect::Kind;
    registry.Record<SerializableVector2>("HalvornTools.SerializableVector2", Kind::SerializableRecord)
        .Field("x", &SerializableVector2::x)
        .Field("y", &SerializableVector2::y);
    registry.Record<SerializableVector3>("HalvornTools.SerializableVector3", Kind::SerializableRecord)
        .Field("x", &SerializableVector3::x)
        .Field("y", &SerializableVector3::y)
        .Field("z", &SerializableVector3::z);
    registry.Record<SerializableQuaternion>("HalvornTools.SerializableQuaternion", Kind::SerializableRecord)
        .Field("x", &SerializableQuaternion::x)
        .Field("y", &SerializableQuaternion::y)
        .Field("z", &SerializableQuaternion::z)
        .Field("w", &SerializableQuaternion::w);
}

} // namespace HalvornTools
