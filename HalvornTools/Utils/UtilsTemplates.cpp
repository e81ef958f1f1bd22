#include "HalvornTools/Utils/UtilsTemplates.h"

namespace HalvornTools::Utils::Detail {

std::vector<std::int64_t>& TemplatesToRemove()
{
    static std::vector<std::int64_t> toRemove;
    return toRemove;
}

} // namespace HalvornTools::Utils::Detail
