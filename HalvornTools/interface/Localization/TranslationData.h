#pragma once

#include "HalvornTools/interface/Localization/Language.h"

#include <string>

namespace HalvornTools {

// A key's text in one language.
struct TranslationData {
    Language language = Language::EN;
    std::string localizedText;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
