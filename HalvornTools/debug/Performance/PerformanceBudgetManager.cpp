/*
 * Keeps a mean of the script time of recent frames, converts it to CPU items with the measured
 * device speed, and compares items and object counts with the budgets in the shared settings. A
 * frame is timed from OnFirstScriptStartedFrame to OnLastScriptFinishedFrame, which feeds the mean
 * that GetCPUItemsSpent reads. One DoDummyCPUOperation call is one item, both when CalcCPUSpeed
 * measures the speed and when load is simulated. UpdateSimulatedObjects works apart from this
 * timing.
 */
#include "HalvornTools/debug/Performance/PerformanceBudgetManager.h"

#include "HalvornTools/Build/BuildModeSettings.h"
#include "HalvornTools/Utils/UtilsMath.h"
#include "HalvornTools/Utils/UtilsRandom.h"
#include "HalvornTools/debug/Performance/CPUTimeMeasuringFirstComponent.h"
#include "HalvornTools/debug/Performance/CPUTimeMeasuringLastComponent.h"
#include "HalvornTools/debug/Performance/DebugPerformanceLocalSettings.h"
#include "platform/engine/Format.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Random.h"
#include "platform/engine/sdl/Camera.h"

#include <cmath>
#include <limits>
#include <numeric>

namespace HalvornTools::DebugTools {

void PerformanceBudgetManager::Awake()
{
    ComponentSingleton<PerformanceBudgetManager>::Awake();
    if (&EnsureExists() != this) return; // a refused copy is on its way out
    if (!GetComponent<CPUTimeMeasuringFirstComponent>()) gameObject()->AddComponent<CPUTimeMeasuringFirstComponent>();
    if (!GetComponent<CPUTimeMeasuringLastComponent>()) gameObject()->AddComponent<CPUTimeMeasuringLastComponent>();
}

void PerformanceBudgetManager::OnEnable() { UpdateSimulatedObjects(); }

// This loop defines the size of one CPU item, so after a change here an already measured speed no
// longer fits and must be measured again.
void PerformanceBudgetManager::DoDummyCPUOperation()
{
    for (int i = 0; i < 100; ++i) {
        const int a = Utils::Random(10, 1000);
        const float s = std::sqrt(static_cast<float>(a));
        const float b = std::sin(std::pow(s, 2.4f));
        dummyCount = b * 32 / (b / 3) + b * b;
    }
}

void PerformanceBudgetManager::CalcCPUSpeed()
{
    simulationSW.Restart();
    std::int64_t count = 0;
    while (simulationSW.ElapsedTicks() < Stopwatch::kTicksPerSecond) {
        DoDummyCPUOperation();
        ++count;
    }
    simulationSW.Stop();
    // The loop runs slightly past the second, so the count is divided by the time really taken:
    // 50500 items in 1.01 s give 50000 per second.
    const double seconds = static_cast<double>(simulationSW.ElapsedTicks()) / Stopwatch::kTicksPerSecond;
    DebugPerformanceLocalSettings::instance().cpuSpeed = static_cast<double>(count) / seconds;
}

float PerformanceBudgetManager::GetCPUItemsSpent()
{
    if (!DebugPerformanceLocalSettings::CPUSpeedKnown()) return std::numeric_limits<float>::quiet_NaN();
    // A mean of 4 ms at 50000 items per second gives 4 * 0.001 * 50000 = 200 items.
    return static_cast<float>(
        Detail::RoundHalfEven(scriptsMSPerFrame_ * 0.001 * DebugPerformanceLocalSettings::CPUSpeed()));
}

void PerformanceBudgetManager::OnFirstScriptStartedFrame() { scriptsTotalSW.Restart(); }

void PerformanceBudgetManager::OnLastScriptFinishedFrame()
{
    scriptsTotalSW.Stop();
    AddMeasuredFrame(scriptsTotalSW.ElapsedMilliseconds());
}

void PerformanceBudgetManager::AddMeasuredFrame(std::int64_t elapsedMS)
{
    lastFrameScriptsElapsedMS_ = elapsedMS;
    lastFramesScriptsElapsedMS.push_back(elapsedMS);
    while (lastFramesScriptsElapsedMS.size() > kMeasuredFramesCount) lastFramesScriptsElapsedMS.pop_front();
    const std::int64_t sum =
        std::accumulate(lastFramesScriptsElapsedMS.begin(), lastFramesScriptsElapsedMS.end(), std::int64_t{0});
    // Dividing by the number of frames held keeps the mean right before the window is full: 10 and
    // 20 ms give 15. The push above rules out a division by zero.
    scriptsMSPerFrame_ = static_cast<float>(sum) / static_cast<float>(lastFramesScriptsElapsedMS.size());
}

void PerformanceBudgetManager::UpdateSimulatedObjects()
{
    const auto& s = settings();
    for (const auto& row : s.objectBudgets) {
        auto& copies = simulatedObjects[row.objectName];
        // Dead copies are dropped first, so that the size counts live ones and the dereferences
        // below are valid.
        std::erase_if(copies, [](const Engine::Ref<BudgetedObject>& copy) { return !copy.IsAlive(); });
        // A negative count becomes 0 before the cast; converted to unsigned it would be huge and
        // the fill loop would try to reach it.
        const std::size_t wanted = static_cast<std::size_t>(std::max(0, row.simulatedCount));
        while (copies.size() > wanted) {
            Engine::Object::Destroy(copies.front()->gameObject());
            copies.erase(copies.begin());
        }

        BudgetedObject* copyTemplate = nullptr;
        for (const auto& candidate : s.simulationTemplates)
            if (BudgetedObject* alive = candidate.Get(); alive && alive->objectName == row.objectName) {
                copyTemplate = alive;
                break;
            }
        if (copyTemplate) {
            // Without a main camera the copies stand before the world's origin instead.
            Engine::Camera* camera = Engine::Camera::main();
            Engine::Transform* parent = camera ? camera->transform() : nullptr;
            while (copies.size() < wanted) {
                BudgetedObject* copy = Engine::Object::Instantiate(copyTemplate, parent);
                // Without this exit a failed instantiation would repeat forever, as the list would
                // not grow.
                if (!copy) break;
                copies.emplace_back(copy);
            }
        }

        for (const auto& copy : copies) {
            const Engine::Vector3 scatter = Engine::Random::Shared().insideUnitSphere() * s.objectsSimulationDisp;
            // With distance 10 and dispersion 0.2, copies land within 2 units of a point 10 units
            // ahead. Old copies are scattered anew on each call as well.
            copy->transform()->SetLocalPosition((Engine::Vector3(0, 0, 1) + scatter) * s.objectsSimulationDist);
        }
    }
}

void PerformanceBudgetManager::UpdateObjectBudgets()
{
    if (objectsBudgetExceededErrorWritten) return;
    // The timer starts at 0, so the first call checks at once and later checks come about 3
    // seconds apart.
    remainingToCheckObjects -= Engine::Time::deltaTime();
    if (remainingToCheckObjects > 0) return;
    remainingToCheckObjects = ObjectsCheckInterval;
    for (const auto& [name, count] : BudgetedObject::shownCounts()) {
        const int budget = settings().GetBudget(name);
        if (budget < count) {
            Engine::Debug::LogError(Engine::Format(
                "object {0} count is {1} excedes budget {2}. Performance problems inbound", name, count, budget));
            // The loop goes on, so one pass reports every object over its budget; after that the
            // flag stops further checks.
            objectsBudgetExceededErrorWritten = true;
        }
    }
}

void PerformanceBudgetManager::UpdateCPUPerformanceSimlation()
{
    for (std::int64_t i = 0; i < settings().CPUPerformanceSimulatedSpending; ++i) DoDummyCPUOperation();
}

void PerformanceBudgetManager::UpdateErrorIfCPUBudgetExceeded()
{
    if (cpuBudgetExceededErrorWritten) return;
    const float spent = GetCPUItemsSpent();
    const std::int64_t budget = settings().CPUPerformanceBudget;
    // The negated comparison also returns for NaN, so an unmeasured speed does not use up the
    // single warning.
    if (!(spent > static_cast<float>(budget))) return;
    cpuBudgetExceededErrorWritten = true;
    Engine::Debug::LogError(Engine::Format("CPU budget exceeded ({0}/{1})", spent, budget));
}

void PerformanceBudgetManager::UpdateCPUPerformance()
{
    UpdateCPUPerformanceSimlation();
    UpdateErrorIfCPUBudgetExceeded();
}

void PerformanceBudgetManager::Update()
{
    // This check gates the warnings and the CPU load, but not the object copies, which are made in
    // UpdateSimulatedObjects.
    if (!BuildModeSettings::develop() || !settings().performanceBudgetTracking) return;
    UpdateObjectBudgets();
    UpdateCPUPerformanceSimlation();
    UpdateErrorIfCPUBudgetExceeded();
}

} // namespace HalvornTools::DebugTools
