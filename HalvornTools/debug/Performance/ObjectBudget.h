#pragma once

#include "platform/reflect/Registry.h"

#include <string>

namespace HalvornTools::DebugTools {

// One row of the object budget: how many live objects of a name the frame may show, and how
// many extra copies the simulation keeps.
class ObjectBudget {
public:
    std::string objectName;
    int budgetCount = 0;
    int simulatedCount = 0;

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::DebugTools
