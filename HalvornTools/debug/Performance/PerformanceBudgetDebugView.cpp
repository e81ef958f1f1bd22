/*
 * Builds the budget text and turns the page's three buttons into changes of the shared debug
 * settings. UpdateShownState caches the counts, budgets and CPU speed in shownStateString, and
 * Update appends the live frame rate and CPU use to that cached part. A handler that accepts its
 * input writes the settings and then calls UpdateShownState, which also makes the manager match
 * its copies to the new values.
 */
#include "HalvornTools/debug/Performance/PerformanceBudgetDebugView.h"

#include "HalvornTools/debug/Performance/BudgetedObject.h"
#include "HalvornTools/debug/Performance/DebugPerformanceLocalSettings.h"
#include "HalvornTools/debug/Performance/PerformanceBudgetManager.h"
#include "HalvornTools/Utils/InvariantNumbers.h"
#include "HalvornTools/Utils/StringUtils.h"
#include "HalvornTools/Utils/UtilsMath.h"
#include "HalvornTools/Utils/UtilsNumbers.h"
#include "platform/engine/Format.h"
#include "platform/engine/Log.h"

#include <algorithm>
#include <cctype>

namespace HalvornTools::DebugTools {

namespace {
std::string FieldText(const Engine::Ref<Engine::UI::InputField>& field)
{
    // A missing field reads the same as an empty one, so the handlers need no null check.
    auto* alive = field.Get();
    return alive ? alive->text() : std::string();
}
} // namespace

void PerformanceBudgetDebugView::Awake()
{
    // The handlers hold a Ref instead of this, so a click that comes after the view is gone finds
    // null and does nothing.
    Engine::Ref<PerformanceBudgetDebugView> self(this);
    auto bind = [this, &self](const Engine::Ref<Engine::UI::Button>& button, void (PerformanceBudgetDebugView::*handler)()) {
        if (auto* alive = button.Get())
            subscriptions_ += alive->onClick.Subscribe([self, handler] {
                if (PerformanceBudgetDebugView* view = self.Get()) (view->*handler)();
            });
    };
    bind(applyCountButton, &PerformanceBudgetDebugView::OnApplySimulatedCountPressed);
    bind(simulateAllButton, &PerformanceBudgetDebugView::OnSimulateAllBudgetObjects);
    bind(applyDistanceButton, &PerformanceBudgetDebugView::OnApplySimulatedObjectsDist);
    if (!DebugPerformanceLocalSettings::CPUSpeedKnown()) PerformanceBudgetManager::instance().CalcCPUSpeed();
}

void PerformanceBudgetDebugView::OnEnable() { UpdateShownState(); }

void PerformanceBudgetDebugView::UpdateShownState()
{
    // The copies are adjusted first, and only then are the shown counts read for the text.
    PerformanceBudgetManager::instance().UpdateSimulatedObjects();
    const auto& s = settings();
    std::string state = "object shown count/budget (simulated count)\n";
    for (const auto& [name, count] : BudgetedObject::shownCounts()) {
        const auto [budget, simulated] = s.GetObjectSettings(name);
        // With 12 shown, a budget of 20 and 5 simulated, an object named crate gives "crate 12/20
        // (5)".
        state += Engine::Format("{0} {1}/{2} ({3})\n", name, count, budget, simulated);
    }
    state += "CPU speed = " + Utils::ToStringWithSuffixes(DebugPerformanceLocalSettings::CPUSpeed()) + " items/sec\n";
    shownStateString = std::move(state);
}

float PerformanceBudgetDebugView::GetFrameMS() const
{
    auto* counter = fps.Get();
    return counter ? 1000 / counter->fpsFloat() : 0;
}

std::string PerformanceBudgetDebugView::BuildLiveText()
{
    auto* counter = fps.Get();
    const int shownFps = counter ? counter->fps() : 0;
    const float fpsFloat = counter ? counter->fpsFloat() : 0;
    // Before the counter's first reading there is no frame time to show.
    const int dt = fpsFloat > 0 ? Utils::RoundToInt(1000 / fpsFloat) : 0;
    // The assignment also drops the text of the last call. At 60 frames per second dt is 1000 / 60
    // = 16.67, shown as 17ms.
    sb = shownStateString;
    sb += Engine::Format("fps = {0}, dt = {1}ms\n", shownFps, dt);
    sb += Engine::Format("CPU {0}/{1} ({2})", PerformanceBudgetManager::GetCPUItemsSpent(),
                         settings().CPUPerformanceBudget, settings().CPUPerformanceSimulatedSpending);
    return sb;
}

void PerformanceBudgetDebugView::Update()
{
    if (auto* label = stateLabel.Get()) label->text = BuildLiveText();
}

void PerformanceBudgetDebugView::OnApplySimulatedCountPressed()
{
    std::int32_t count = 0;
    const std::string countText = FieldText(objectSimulatedCountInput);
    // The count is parsed before the name is looked at, so a bad number leaves the settings as
    // they were.
    if (!InvariantNumbers::TryParseInt32(countText, count)) {
        Engine::Debug::LogError("\"" + countText + "\" is not a whole number");
        return;
    }
    const std::string name = FieldText(objectNameInput);
    std::string upper = name;
    // Only the CPU keyword ignores case; object names must match exactly. The lambda takes an
    // unsigned char because toupper has undefined behaviour for most negative values.
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    auto& s = settings();
    if (upper == "CPU") {
        s.CPUPerformanceSimulatedSpending = count;
    } else {
        auto row = std::find_if(s.objectBudgets.begin(), s.objectBudgets.end(),
                                [&](const ObjectBudget& r) { return r.objectName == name; });
        if (row == s.objectBudgets.end()) {
            Engine::Debug::LogError("object " + name + " does not exist");
            return;
        }
        row->simulatedCount = count;
    }
    UpdateShownState();
}

void PerformanceBudgetDebugView::OnSimulateAllBudgetObjects()
{
    auto& s = settings();
    for (auto& row : s.objectBudgets) row.simulatedCount = row.budgetCount;
    s.CPUPerformanceSimulatedSpending = s.CPUPerformanceBudget;
    UpdateShownState();
}

void PerformanceBudgetDebugView::OnApplySimulatedObjectsDist()
{
    float distance = 0;
    const std::string text = FieldText(objectSimulatedDistanceInput);
    if (!StringUtils::TryParse(text, distance)) {
        Engine::Debug::LogError("\"" + text + "\" is not a number");
        return;
    }
    // The manager multiplies both the forward offset and the scatter by this distance, so the
    // refresh below moves existing copies too.
    settings().objectsSimulationDist = distance;
    UpdateShownState();
}

} // namespace HalvornTools::DebugTools
