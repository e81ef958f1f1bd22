#pragma once

#include "HalvornTools/Core/ComponentSingleton.h"
#include "HalvornTools/debug/Performance/BudgetedObject.h"
#include "HalvornTools/debug/Performance/DebugPerformanceSettings.h"
#include "HalvornTools/debug/Performance/Stopwatch.h"
#include "HalvornTools/Utils/OrderedDictionary.h"
#include "platform/engine/Ref.h"

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace HalvornTools::DebugTools {

// Measures the frame's script time in device-independent CPU items, warns once when the game
// goes over its CPU or object budget (Develop builds with tracking on), and adds artificial
// load: CPU items burnt every frame and extra copies of budgeted objects before the camera.
class PerformanceBudgetManager : public ComponentSingleton<PerformanceBudgetManager> {
public:
    static constexpr float ObjectsCheckInterval = 3;
    static constexpr std::size_t kMeasuredFramesCount = 100;

    float remainingToCheckObjects = 0;
    bool objectsBudgetExceededErrorWritten = false;
    bool cpuBudgetExceededErrorWritten = false;
    Stopwatch scriptsTotalSW;
    std::deque<std::int64_t> lastFramesScriptsElapsedMS;
    Stopwatch simulationSW;
    float dummyCount = 0;
    OrderedDictionary<std::string, std::vector<Engine::Ref<BudgetedObject>>> simulatedObjects;

    static DebugPerformanceSettings& settings() { return DebugPerformanceSettings::instance(); }

    static std::int64_t lastFrameScriptsElapsedMS() { return lastFrameScriptsElapsedMS_; }
    static void SetLastFrameScriptsElapsedMS(std::int64_t value) { lastFrameScriptsElapsedMS_ = value; }
    static float scriptsMSPerFrame() { return scriptsMSPerFrame_; }
    static void SetScriptsMSPerFrame(float value) { scriptsMSPerFrame_ = value; }

    // Measures this device's CPU items per second; blocks for about one second.
    void CalcCPUSpeed();
    void DoDummyCPUOperation();
    // Items the scripts of an average frame spend; NaN while the speed is not measured.
    static float GetCPUItemsSpent();

    void OnFirstScriptStartedFrame();
    void OnLastScriptFinishedFrame();
    // Adds one frame's whole milliseconds to the mean over the newest frames.
    void AddMeasuredFrame(std::int64_t elapsedMS);

    void UpdateSimulatedObjects();
    void UpdateObjectBudgets();
    void UpdateCPUPerformanceSimlation();
    void UpdateErrorIfCPUBudgetExceeded();
    void UpdateCPUPerformance();

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    PerformanceBudgetManager() = default;
    PerformanceBudgetManager(const PerformanceBudgetManager& other) = default;

private:
    static inline std::int64_t lastFrameScriptsElapsedMS_ = 0;
    static inline float scriptsMSPerFrame_ = 0;
};

} // namespace HalvornTools::DebugTools
