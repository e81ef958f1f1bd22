/*
 * Describes a localization key, its status values and its translation list to the reflection
 * registry.
 */
#include "HalvornTools/interface/Localization/LocalizationKeyData.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools {

void LocalizationKeyData::RegisterType(Reflect::Registry& registry)
{
    using K = LocalizationKeyData;
    // The element type of the translations list goes first, so it is known before the field that
    // holds it.
    TranslationData::RegisterType(registry);
    // LocalizationSettings registers this type too; a repeated call ends here.
    if (registry.Find<K>()) return;
    registry.Enum<K::Status>("HalvornTools.LocalizationKeyData+Status")
        .Value("Normal", K::Status::Normal)
        .Value("Obsolete", K::Status::Obsolete);
    registry.Class<K>("HalvornTools.LocalizationKeyData")
        .Serializable()
        .Field("localizationKey", &K::localizationKey)
        .Field("paramsCount", &K::paramsCount)
        .Field("context", &K::context)
        .Field("status", &K::status)
        .Field("translations", &K::translations);
}

} // namespace HalvornTools
