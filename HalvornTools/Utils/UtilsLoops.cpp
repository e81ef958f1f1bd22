/*
 * Builds an ascending index list by appending each counter value in turn.
 */
#include "HalvornTools/Utils/UtilsLoops.h"

namespace HalvornTools::Utils {

std::vector<int> GetIndsList(int count)
{
    std::vector<int> inds;
    for (int i = 0; i < count; ++i) inds.push_back(i);
    return inds;
}

} // namespace HalvornTools::Utils
