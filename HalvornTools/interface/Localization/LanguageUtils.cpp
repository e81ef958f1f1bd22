/*
 * Maps the platform's system language to one of the game's languages through a plain switch; the
 * fallback alone reads state, from the settings instance.
 */
#include "HalvornTools/interface/Localization/LanguageUtils.h"

#include "HalvornTools/interface/Localization/LocalizationSettings.h"

namespace HalvornTools {

Language LanguageUtils::ToLanguage(Engine::SystemLanguage systemLang)
{
    using Engine::SystemLanguage;
    switch (systemLang) {
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseSimplified: return Language::CHs;
    case SystemLanguage::ChineseTraditional: return Language::CHt;
    case SystemLanguage::English: return Language::EN;
    case SystemLanguage::Russian: return Language::RU;
    case SystemLanguage::Ukrainian: return Language::UA;
    // Read at each call, so a changed default applies to the next lookup.
    default: return LocalizationSettings::instance().defaultPlayerLanguage;
    }
}

} // namespace HalvornTools
