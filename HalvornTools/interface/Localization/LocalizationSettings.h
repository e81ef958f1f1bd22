#pragma once

#include "HalvornTools/interface/Localization/Language.h"
#include "HalvornTools/interface/Localization/LocalizationKeyData.h"
#include "HalvornTools/SettingsObjects/SettingsScriptable.h"

#include <string>
#include <vector>

namespace HalvornTools {

// The localization keys with their translations and the languages the game offers. The
// running game reads none of the keys; tools and the debug page work on them.
class LocalizationSettings : public SettingsScriptable<LocalizationSettings> {
public:
    enum class ExportFormat : std::int32_t { ChinaCSV = 0, PlainText = 1 };

    struct TextReplacement {
        std::string replaceWhat;
        std::string replaceToWhat;
    };

    // For a system language that is not supported.
    Language defaultPlayerLanguage = Language::EN;
    // Storage of the player's language.
    Language _playerLanguage = Language::EN;
    std::vector<Language> activeLanguages{Language::EN};
    std::vector<LocalizationKeyData> keys;
    ExportFormat exportFormat = ExportFormat::PlainText;
    // Applied to imported texts: the full-width question mark comes spaced as a plain one.
    std::vector<TextReplacement> replaceOnImport{{"\xEF\xBC\x9F", " ? "}};

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
