#pragma once

#include "HalvornTools/interface/Localization/Language.h"
#include "platform/engine/sdl/SystemLanguage.h"

namespace HalvornTools {

class LanguageUtils {
public:
    // The supported language for the device's language: plain Chinese counts as simplified;
    // a language the game does not support gives LocalizationSettings' defaultPlayerLanguage.
    static Language ToLanguage(Engine::SystemLanguage systemLang);
    static bool IsChinese(Language lang) { return lang == Language::CHs || lang == Language::CHt; }
};

} // namespace HalvornTools
