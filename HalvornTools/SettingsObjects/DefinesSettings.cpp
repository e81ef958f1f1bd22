/*
 * Tells whether a define is listed by a linear search of the shared settings object; without a
 * resource the list starts empty and nothing is found.
 */
#include "HalvornTools/SettingsObjects/DefinesSettings.h"

#include <algorithm>

namespace HalvornTools {

bool DefinesSettings::Exists(const std::string& define)
{
    const auto& defines = instance().defines;
    return std::find(defines.begin(), defines.end(), define) != defines.end();
}

void DefinesSettings::RegisterType(Reflect::Registry& registry)
{
    registry.Class<DefinesSettings>("HalvornTools.DefinesSettings").Field("defines", &DefinesSettings::defines);
}

} // namespace HalvornTools
