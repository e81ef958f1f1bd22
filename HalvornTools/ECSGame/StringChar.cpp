/*
 * Describes the text buffer's element for reflection and takes its internal capacity from
 * ECSUtils::MaxStringChars, so changing that constant changes the capacity described here too.
 */
#include "HalvornTools/ECSGame/StringChar.h"

#include "HalvornTools/ECSGame/ECSUtils.h"
#include "platform/ecs/InternalBufferCapacity.h"
#include "platform/reflect/Registry.h"

namespace HalvornTools::ECSGame {

void StringChar::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<StringChar>()) return;
    registry.Record<StringChar>("HalvornTools.ECSGame.StringChar", Reflect::Kind::BufferElement)
        .Field("charInt", &StringChar::charInt)
        .Attribute(Ecs::InternalBufferCapacity(ECSUtils::MaxStringChars));
}

} // namespace HalvornTools::ECSGame
