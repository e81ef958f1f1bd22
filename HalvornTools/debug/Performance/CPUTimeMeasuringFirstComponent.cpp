/*
 * Marks the start of script work by forwarding Update to the shared PerformanceBudgetManager
 * instance.
 */
#include "HalvornTools/debug/Performance/CPUTimeMeasuringFirstComponent.h"

#include "HalvornTools/debug/Performance/PerformanceBudgetManager.h"

namespace HalvornTools::DebugTools {

void CPUTimeMeasuringFirstComponent::Update() { PerformanceBudgetManager::instance().OnFirstScriptStartedFrame(); }

} // namespace HalvornTools::DebugTools
