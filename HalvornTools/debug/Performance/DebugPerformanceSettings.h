#pragma once

#include "HalvornTools/debug/Performance/ObjectBudget.h"
#include "HalvornTools/SettingsObjects/SettingsScriptable.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace HalvornTools::DebugTools {

class BudgetedObject;

// The performance budget and its artificial load.
class DebugPerformanceSettings : public SettingsScriptable<DebugPerformanceSettings> {
public:
    // Checks and CPU simulation run only in Develop builds with this on.
    bool performanceBudgetTracking = false;
    std::vector<ObjectBudget> objectBudgets;
    // CPU items burnt every frame.
    std::int64_t CPUPerformanceSimulatedSpending = 0;
    // Scatter of the simulated copies, as a fraction of their distance.
    float objectsSimulationDisp = 0.1f;
    // Distance of the simulated copies in front of the camera.
    float objectsSimulationDist = 10;
    // What the simulation copies, found by objectName. Scene objects: set at run time.
    std::vector<Engine::Ref<BudgetedObject>> simulationTemplates;
    // CPU items the scripts of one frame may spend.
    std::int64_t CPUPerformanceBudget = 0;

    // (budget count, simulated count) of the first row of that name, else (0, 0).
    std::pair<int, int> GetObjectSettings(const std::string& name) const;
    int GetBudget(const std::string& name) const { return GetObjectSettings(name).first; }

    static void RegisterType(Reflect::Registry& registry);
};

} // namespace HalvornTools::DebugTools
