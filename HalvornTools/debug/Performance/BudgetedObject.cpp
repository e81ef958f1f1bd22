/*
 * Keeps one process-wide tally per object name, raised on enabling and lowered on disabling.
 */
#include "HalvornTools/debug/Performance/BudgetedObject.h"

namespace HalvornTools::DebugTools {

OrderedDictionary<std::string, int>& BudgetedObject::shownCounts()
{
    static OrderedDictionary<std::string, int> counts;
    return counts;
}

int BudgetedObject::GetCount(const std::string& name)
{
    auto& counts = shownCounts();
    auto it = counts.find(name);
    return it == counts.end() ? 0 : it->second;
}

// objectName must not change while enabled, or the decrement lands on another name's entry.
void BudgetedObject::ChangeCount(int delta) { shownCounts()[objectName] = GetCount(objectName) + delta; }

} // namespace HalvornTools::DebugTools
