/*
 * Marks the end of script work by forwarding LateUpdate to the shared PerformanceBudgetManager
 * instance.
 */
#include "HalvornTools/debug/Performance/CPUTimeMeasuringLastComponent.h"

#include "HalvornTools/debug/Performance/PerformanceBudgetManager.h"

namespace HalvornTools::DebugTools {

void CPUTimeMeasuringLastComponent::LateUpdate() { PerformanceBudgetManager::instance().OnLastScriptFinishedFrame(); }

} // namespace HalvornTools::DebugTools
