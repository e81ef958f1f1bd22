/*
 * Checks performance budgets: CPU items spent per frame, counts of marked objects, simulated load,
 * and the debug view that shows and edits them. Frame times go into the manager, which turns their
 * mean and the calibrated speed into items and compares these with the settings. Object counts
 * come from BudgetedObject markers, which count while enabled. Settings, counts and times are
 * shared by the whole process, so the tests rely on the fixture's reset and set up what they need
 * before stepping a frame.
 */
#include "HalvornTools/debug/Performance/PerformanceFixture.h"

#include "HalvornTools/debug/Performance/CPUTimeMeasuringFirstComponent.h"
#include "HalvornTools/debug/Performance/CPUTimeMeasuringLastComponent.h"
#include "HalvornTools/debug/Performance/PerformanceBudgetDebugView.h"
#include "platform/engine/sdl/Camera.h"
#include "platform/engine/ui/InputField.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace HalvornTools::DebugTools;
using Engine::LogType;

namespace {

class PerformanceBudgetTest : public Tests::PerformanceFixture {
protected:
    DebugPerformanceSettings& settings() { return DebugPerformanceSettings::instance(); }
    void SetCpuSpeed(double speed) { DebugPerformanceLocalSettings::instance().cpuSpeed = speed; }

    // With active false the object never wakes here, so its marker exists without being counted;
    // that serves both as a hidden object and as a template for copies.
    BudgetedObject* Budgeted(const std::string& name, bool active = true)
    {
        auto* object = Engine::GameObject::Create(name);
        object->SetActive(false); // counted once named
        auto* marker = object->AddComponent<BudgetedObject>();
        marker->objectName = name;
        object->SetActive(active);
        return marker;
    }
};

TEST_F(PerformanceBudgetTest, ItemsSpentAreTheMeanFrameTimeTimesTheMeasuredSpeed)
{
    // A negative speed stands for not calibrated: the result is NaN rather than a number that
    // could be held against a budget.
    SetCpuSpeed(-1);
    PerformanceBudgetManager::SetScriptsMSPerFrame(5);
    EXPECT_TRUE(std::isnan(PerformanceBudgetManager::GetCPUItemsSpent()));

    // Items are speed * ms / 1000, rounded to the nearest whole: 3000 * 0.3 / 1000 = 0.9 gives 1,
    // and 1234 * 2 / 1000 = 2.468 gives 2.
    struct Case {
        double speed;
        float msPerFrame;
        float items;
    } cases[] = {{10000, 5, 50}, {3000, 0.3f, 1}, {1234, 2, 2}, {1e6, 0, 0}};
    for (const auto& c : cases) {
        SetCpuSpeed(c.speed);
        PerformanceBudgetManager::SetScriptsMSPerFrame(c.msPerFrame);
        EXPECT_EQ(PerformanceBudgetManager::GetCPUItemsSpent(), c.items) << c.speed << " " << c.msPerFrame;
    }
}

TEST_F(PerformanceBudgetTest, FrameTimeIsTheMeanOfTheNewestHundredFrames)
{
    auto& manager = PerformanceBudgetManager::instance();
    for (int i = 0; i < 100; ++i) manager.AddMeasuredFrame(1);
    // Half of the ones drop out: (50 * 1 + 50 * 3) / 100 = 2. A mean over all 150 frames would be
    // about 1.67.
    for (int i = 0; i < 50; ++i) manager.AddMeasuredFrame(3);
    EXPECT_EQ(manager.lastFramesScriptsElapsedMS.size(), 100u);
    EXPECT_FLOAT_EQ(PerformanceBudgetManager::scriptsMSPerFrame(), 2);
    EXPECT_EQ(PerformanceBudgetManager::lastFrameScriptsElapsedMS(), 3);
}

TEST_F(PerformanceBudgetTest, ProbesMeasureTheFrameBetweenFirstAndLastScript)
{
    auto& manager = PerformanceBudgetManager::instance();
    // Asking for the instance is enough to get both probes onto the manager's object.
    EXPECT_NE(manager.GetComponent<CPUTimeMeasuringFirstComponent>(), nullptr);
    EXPECT_NE(manager.GetComponent<CPUTimeMeasuringLastComponent>(), nullptr);
    UseReadClock(57'000); // 5.7 ms from the frame's start to its end: 5 whole ms
    Step(1.0f / 60, 3);
    EXPECT_EQ(PerformanceBudgetManager::lastFrameScriptsElapsedMS(), 5);
    EXPECT_FLOAT_EQ(PerformanceBudgetManager::scriptsMSPerFrame(), 5);
}

TEST_F(PerformanceBudgetTest, CpuBudgetErrorIsLoggedOnceInTrackedDevelopBuilds)
{
    struct Case {
        HalvornTools::BuildModeType mode;
        bool tracking;
        int errors;
    } cases[] = {{HalvornTools::BuildModeType::Develop, true, 1},
                 {HalvornTools::BuildModeType::Develop, false, 0},
                 {HalvornTools::BuildModeType::Test, true, 0},
                 {HalvornTools::BuildModeType::Release, true, 0}};
    for (const auto& c : cases) {
        // The error comes once per manager, so each row needs a new runtime. Forget also drops the
        // test clock and the settings, so clock, speed and budget have to be set after it.
        RestartRuntime();
        Forget();
        UseBuildMode(c.mode);
        UseReadClock(50'000); // 5 ms per frame
        SetCpuSpeed(10000);   // 50 items per frame
        settings().performanceBudgetTracking = c.tracking;
        settings().CPUPerformanceBudget = 40;
        PerformanceBudgetManager::instance();
        logs.Clear();
        Step(1.0f / 60, 5);
        // 5 ms * 10000 / 1000 = 50 items against 40: over budget in five frames and still reported
        // once.
        EXPECT_EQ(logs.CountContaining(LogType::Error, "CPU budget exceeded (50/40)"), c.errors)
            << static_cast<int>(c.mode) << c.tracking;
        EXPECT_EQ(logs.Count(LogType::Error), c.errors);
    }
}

TEST_F(PerformanceBudgetTest, ObjectCountErrorsNameEveryKindOverBudgetInOnePass)
{
    settings().performanceBudgetTracking = true;
    settings().objectBudgets = {{"car", 1, 0}, {"coin", 5, 0}, {"car", 9, 0}};
    EXPECT_EQ(settings().GetBudget("car"), 1); // the first row of a name counts
    // A name without a row has budget 0 and simulated count 0, so a single rock is already over
    // budget below.
    EXPECT_EQ(settings().GetObjectSettings("tree"), std::make_pair(0, 0));
    Budgeted("car");
    Budgeted("car");
    Budgeted("coin");
    Budgeted("rock");
    Budgeted("hidden", false);
    PerformanceBudgetManager::instance();
    Step();
    EXPECT_EQ(logs.CountContaining(LogType::Error,
                                   "object car count is 2 excedes budget 1. Performance problems inbound"),
              1);
    EXPECT_EQ(logs.CountContaining(LogType::Error, "object rock count is 1 excedes budget 0"), 1);
    // car is 2 over 1 and rock 1 over 0, while coin is 1 of 5 and the hidden object isn't counted.
    EXPECT_EQ(logs.Count(LogType::Error), 2);

    Budgeted("coin");
    // car and rock are still over budget, so the silence comes from the check having reported
    // already, not from the counts.
    Step(1.0f, 10); // later checks stay silent
    EXPECT_EQ(logs.Count(LogType::Error), 2);
}

TEST_F(PerformanceBudgetTest, BudgetedObjectsCountWhileEnabled)
{
    auto* marker = Budgeted("car");
    EXPECT_EQ(BudgetedObject::GetCount("car"), 1);
    marker->SetEnabled(false);
    EXPECT_EQ(BudgetedObject::GetCount("car"), 0);
    marker->SetEnabled(true);
    // Destroying an enabled marker must take it off the count as well, or the count would drift
    // upwards as objects come and go.
    Engine::Object::DestroyImmediate(marker->gameObject());
    EXPECT_EQ(BudgetedObject::GetCount("car"), 0);
    EXPECT_EQ(BudgetedObject::GetCount("never"), 0);
}

TEST_F(PerformanceBudgetTest, SimulatedCopiesFollowTheRowsBeforeTheCamera)
{
    auto* cameraObject = Engine::GameObject::Create("camera");
    cameraObject->tag = Engine::Camera::kMainCameraTag;
    cameraObject->AddComponent<Engine::Camera>();
    auto* boxTemplate = Budgeted("box", false);
    settings().simulationTemplates = {boxTemplate};
    settings().objectBudgets = {{"box", 10, 3}};

    auto& manager = PerformanceBudgetManager::instance();
    manager.UpdateSimulatedObjects();
    // A copy of the list, not a reference: it still holds the dropped objects after the manager
    // has shortened its own.
    auto copies = manager.simulatedObjects["box"];
    ASSERT_EQ(copies.size(), 3u);
    for (const auto& copy : copies) {
        EXPECT_EQ(copy->transform()->parent(), cameraObject->transform());
        const auto p = copy->transform()->localPosition();
        // In the camera's space the copies are spread by up to 1 around z = 10 and x = 0; the
        // extra 0.0001 leaves room for float rounding.
        EXPECT_LE(std::abs(p.z - 10), 1.0001f);
        EXPECT_LE(std::abs(p.x), 1.0001f);
    }

    settings().objectBudgets[0].simulatedCount = 1;
    manager.UpdateSimulatedObjects();
    ASSERT_EQ(manager.simulatedObjects["box"].size(), 1u);
    EXPECT_EQ(manager.simulatedObjects["box"][0], copies[2]); // the oldest go first
    Step();
    EXPECT_FALSE(copies[0].IsAlive());
    EXPECT_FALSE(copies[1].IsAlive());

    settings().objectBudgets[0].simulatedCount = 2;
    manager.UpdateSimulatedObjects();
    EXPECT_EQ(manager.simulatedObjects["box"].size(), 2u);
}

TEST_F(PerformanceBudgetTest, CalibrationCountsItemsDoneInOneSecond)
{
    UseReadClock(10'000); // every reading is 1 ms later
    // Calibration works until the stopwatch reads a second. With the read clock that takes about a
    // thousand readings and no real wait.
    PerformanceBudgetManager::instance().CalcCPUSpeed();
    // 999 items while the stopwatch read under 1 s; it stopped at 1.001 s.
    EXPECT_NEAR(DebugPerformanceLocalSettings::CPUSpeed(), 999 / 1.001, 1e-6);
    EXPECT_TRUE(DebugPerformanceLocalSettings::CPUSpeedKnown());
}

// Adds the view and its three input fields, which the tests fill as a user would before they call
// the button handlers.
class PerformanceBudgetViewTest : public PerformanceBudgetTest {
protected:
    PerformanceBudgetDebugView* MakeView()
    {
        SetCpuSpeed(2500);
        auto* object = Engine::GameObject::Create("view");
        auto* view = object->AddComponent<PerformanceBudgetDebugView>();
        view->objectNameInput = Engine::GameObject::Create("name", object->transform())->AddComponent<Engine::UI::InputField>();
        view->objectSimulatedCountInput =
            Engine::GameObject::Create("count", object->transform())->AddComponent<Engine::UI::InputField>();
        view->objectSimulatedDistanceInput =
            Engine::GameObject::Create("dist", object->transform())->AddComponent<Engine::UI::InputField>();
        return view;
    }
};

TEST_F(PerformanceBudgetViewTest, StateTextListsCountsBudgetsAndCpu)
{
    settings().objectBudgets = {{"car", 4, 1}};
    Budgeted("car");
    Budgeted("rock");
    settings().CPUPerformanceBudget = 40;
    settings().CPUPerformanceSimulatedSpending = 7;
    // At the 2500 items per second set by MakeView, 4 ms a frame make 10 items, the first number
    // of the CPU line in the live text.
    PerformanceBudgetManager::SetScriptsMSPerFrame(4);
    auto* view = MakeView();
    view->UpdateShownState();
    // The list joins settings rows and shown objects: rock has no row but is shown, so it appears
    // with budget 0 and simulated count 0.
    EXPECT_EQ(view->shownStateString,
              "object shown count/budget (simulated count)\ncar 1/4 (1)\nrock 1/0 (0)\nCPU speed = 2500 items/sec\n");
    EXPECT_EQ(view->BuildLiveText(), view->shownStateString + "fps = 0, dt = 0ms\nCPU 10/40 (7)");
}

TEST_F(PerformanceBudgetViewTest, ApplyCountSetsARowOrTheCpuSimulation)
{
    settings().objectBudgets = {{"car", 4, 0}, {"car", 8, 0}};
    auto* view = MakeView();
    // The rows run in order on the same settings, so a failing row expects the values left by
    // those before it. cpu is matched in either case and steers the CPU simulation, while object
    // names must match exactly.
    struct Case {
        const char* name;
        const char* count;
        int carSimulated;
        std::int64_t cpuSimulated;
        int errors;
    } cases[] = {{"car", "2", 2, 0, 0},  {"cpu", "30", 2, 30, 0}, {"Cpu", "31", 2, 31, 0},
                 {"CAR", "5", 2, 31, 1}, {"car", "x", 2, 31, 1}};
    for (const auto& c : cases) {
        logs.Clear();
        view->objectNameInput->SetText(c.name);
        view->objectSimulatedCountInput->SetText(c.count);
        view->OnApplySimulatedCountPressed();
        EXPECT_EQ(settings().objectBudgets[0].simulatedCount, c.carSimulated) << c.name << c.count;
        // Of two rows with the same name only the first is changed.
        EXPECT_EQ(settings().objectBudgets[1].simulatedCount, 0);
        EXPECT_EQ(settings().CPUPerformanceSimulatedSpending, c.cpuSimulated);
        EXPECT_EQ(logs.Count(LogType::Error), c.errors);
    }
    EXPECT_EQ(logs.CountContaining(LogType::Error, "object CAR does not exist"), 0); // last case: parse error
    view->objectNameInput->SetText("CAR");
    view->objectSimulatedCountInput->SetText("5");
    view->OnApplySimulatedCountPressed();
    EXPECT_EQ(logs.CountContaining(LogType::Error, "object CAR does not exist"), 1);
}

TEST_F(PerformanceBudgetViewTest, SimulateAllMatchesTheBudgetsAndDistanceParses)
{
    settings().objectBudgets = {{"car", 4, 0}, {"coin", 2, 9}};
    settings().CPUPerformanceBudget = 40;
    auto* view = MakeView();
    // Simulated counts are set to the budgets whichever way that moves them: car rises from 0 to
    // 4, coin falls from 9 to 2.
    view->OnSimulateAllBudgetObjects();
    EXPECT_EQ(settings().objectBudgets[0].simulatedCount, 4);
    EXPECT_EQ(settings().objectBudgets[1].simulatedCount, 2);
    EXPECT_EQ(settings().CPUPerformanceSimulatedSpending, 40);

    // A comma is read as the decimal separator. Text that is no number leaves the last distance in
    // place.
    view->objectSimulatedDistanceInput->SetText("12,5");
    view->OnApplySimulatedObjectsDist();
    EXPECT_FLOAT_EQ(settings().objectsSimulationDist, 12.5f);
    view->objectSimulatedDistanceInput->SetText("far");
    view->OnApplySimulatedObjectsDist();
    EXPECT_FLOAT_EQ(settings().objectsSimulationDist, 12.5f);
}

} // namespace
