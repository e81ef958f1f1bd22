/*
 * Describes the three fields of a budget row to the reflection registry as a serializable class.
 */
#include "HalvornTools/debug/Performance/ObjectBudget.h"

namespace HalvornTools::DebugTools {

void ObjectBudget::RegisterType(Reflect::Registry& registry)
{
    // Makes a repeated call on the same registry do nothing.
    if (registry.Find<ObjectBudget>()) return;
    registry.Class<ObjectBudget>("HalvornTools.DebugTools.ObjectBudget")
        .Serializable()
        .Field("objectName", &ObjectBudget::objectName)
        .Field("budgetCount", &ObjectBudget::budgetCount)
        .Field("simulatedCount", &ObjectBudget::simulatedCount);
}

} // namespace HalvornTools::DebugTools
