/*
 * Describes the Language values to the reflection registry by name; a repeated call finds the
 * enumeration already there and adds nothing.
 */
#include "HalvornTools/interface/Localization/Language.h"

#include "platform/reflect/Registry.h"

namespace HalvornTools {

void RegisterLanguage(Reflect::Registry& registry)
{
    if (registry.Find<Language>()) return;
    registry.Enum<Language>("HalvornTools.Language")
        .Value("EN", Language::EN)
        .Value("UA", Language::UA)
        .Value("RU", Language::RU)
        .Value("CHs", Language::CHs)
        .Value("CHt", Language::CHt);
}

} // namespace HalvornTools
