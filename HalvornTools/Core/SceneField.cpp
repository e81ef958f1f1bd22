/*
 * Describes the scene name to the reflection registry as a serializable field; repeated calls for
 * one registry change nothing.
 */
#include "HalvornTools/Core/SceneField.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools {

void SceneField::RegisterType(Reflect::Registry& registry)
{
    if (registry.Find<SceneField>()) return;
    registry.Class<SceneField>("HalvornTools.SceneField")
        .Serializable()
        .Field("m_SceneName", &SceneField::m_SceneName);
}

} // namespace HalvornTools
