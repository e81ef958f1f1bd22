/*
 * Looks up budgets by object name and registers the settings' fields for reflection.
 */
#include "HalvornTools/debug/Performance/DebugPerformanceSettings.h"

namespace HalvornTools::DebugTools {

std::pair<int, int> DebugPerformanceSettings::GetObjectSettings(const std::string& name) const
{
    // Rows are searched in order, so with two rows named "Tree", (5, 2) and (9, 0), the result is
    // (5, 2).
    for (const auto& row : objectBudgets)
        if (row.objectName == name) return {row.budgetCount, row.simulatedCount};
    return {0, 0};
}

void DebugPerformanceSettings::RegisterType(Reflect::Registry& registry)
{
    // Runs before the early return and before the objectBudgets field is added, since that field
    // holds ObjectBudget rows. simulationTemplates is not registered below, as it refers to scene
    // objects.
    ObjectBudget::RegisterType(registry);
    if (registry.Find<DebugPerformanceSettings>()) return;
    registry.Class<DebugPerformanceSettings>("HalvornTools.DebugTools.DebugPerformanceSettings")
        .Field("performanceBudgetTracking", &DebugPerformanceSettings::performanceBudgetTracking)
        .Field("objectBudgets", &DebugPerformanceSettings::objectBudgets)
        .Field("CPUPerformanceSimulatedSpending", &DebugPerformanceSettings::CPUPerformanceSimulatedSpending)
        .Field("objectsSimulationDisp", &DebugPerformanceSettings::objectsSimulationDisp)
        .Field("objectsSimulationDist", &DebugPerformanceSettings::objectsSimulationDist)
        .Field("CPUPerformanceBudget", &DebugPerformanceSettings::CPUPerformanceBudget);
}

} // namespace HalvornTools::DebugTools
