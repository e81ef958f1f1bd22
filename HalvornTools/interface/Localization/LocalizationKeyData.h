#pragma once

#include "HalvornTools/interface/Localization/TranslationData.h"

#include <string>
#include <vector>

namespace HalvornTools {

// One localization key with its translations.
struct LocalizationKeyData {
    enum class Status : std::int32_t { Normal = 0, Obsolete = 1 };

    std::string localizationKey;
    // Number of parameters the text takes.
    int paramsCount = 0;
    // A note for translators.
    std::string context;
    Status status = Status::Normal;
    std::vector<TranslationData> translations;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools
