#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The device's user-interface language.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Hindi, Unknown
};

std::string ToString(SystemLanguage language);

// Maps a POSIX locale name ("en_US.UTF-8", "zh_TW", "C") to a language; Unknown when the
// language is not in the table.
SystemLanguage SystemLanguageFromLocale(std::string_view locale);

} // namespace Engine
