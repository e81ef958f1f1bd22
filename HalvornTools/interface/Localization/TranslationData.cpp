/*
 * Describes one translation, a language with its text, to the reflection registry.
 */
#include "HalvornTools/interface/Localization/TranslationData.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools {

void TranslationData::RegisterType(Reflect::Registry& registry)
{
    RegisterLanguage(registry);
    // Every LocalizationKeyData registration comes through here, so repeats must end early.
    if (registry.Find<TranslationData>()) return;
    registry.Class<TranslationData>("HalvornTools.TranslationData")
        .Serializable()
        .Field("language", &TranslationData::language)
        .Field("localizedText", &TranslationData::localizedText);
}

} // namespace HalvornTools
