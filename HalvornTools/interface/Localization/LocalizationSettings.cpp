/*
 * Describes the localization settings and their nested types to the reflection registry. It works
 * from the inside out: the language enum and key records first, then the nested enum and text
 * record, and last the settings class whose fields use them all.
 */
#include "HalvornTools/interface/Localization/LocalizationSettings.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools {

void LocalizationSettings::RegisterType(Reflect::Registry& registry)
{
    using S = LocalizationSettings;
    RegisterLanguage(registry);
    LocalizationKeyData::RegisterType(registry);
    // The calls above guard themselves against repeats; this check keeps the nested types and the
    // class from being described twice.
    if (registry.Find<S>()) return;
    registry.Enum<S::ExportFormat>("HalvornTools.LocalizationSettings+ExportFormat")
        .Value("ChinaCSV", S::ExportFormat::ChinaCSV)
        .Value("PlainText", S::ExportFormat::PlainText);
    // A value record in the resources; described as a class because it holds texts.
    registry.Class<S::TextReplacement>("HalvornTools.LocalizationSettings+TextReplacement")
        .Serializable()
        .Field("replaceWhat", &S::TextReplacement::replaceWhat)
        .Field("replaceToWhat", &S::TextReplacement::replaceToWhat);
    registry.Class<S>("HalvornTools.LocalizationSettings")
        .Field("defaultPlayerLanguage", &S::defaultPlayerLanguage)
        .Field("_playerLanguage", &S::_playerLanguage)
        .Field("activeLanguages", &S::activeLanguages)
        .Field("keys", &S::keys)
        .Field("exportFormat", &S::exportFormat)
        .Field("replaceOnImport", &S::replaceOnImport);
}

} // namespace HalvornTools
