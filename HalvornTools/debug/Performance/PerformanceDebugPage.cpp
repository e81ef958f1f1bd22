/*
 * Builds the Performance page as a tree of game objects and registers the builder as a template.
 * RegisterTemplate only hands over BuildPerformancePage, which fills the root it is given when it
 * is called. The builder adds the view components, creates their controls with the helpers above
 * it, and stores those controls in the views' public fields.
 */
#include "HalvornTools/debug/Performance/PerformanceDebugPage.h"

#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"
#include "HalvornTools/debug/Performance/DebugCamerasPerformance.h"
#include "HalvornTools/debug/Performance/DebugCanvasPerformance.h"
#include "HalvornTools/debug/Performance/DebugControllersPerformance.h"
#include "HalvornTools/debug/Performance/DebugScriptsPerformance.h"
#include "HalvornTools/debug/Performance/PerformanceBudgetDebugView.h"
#include "HalvornTools/debug/Performance/PerformanceDebugView.h"
#include "HalvornTools/debug/Performance/PerformanceStatsView.h"
#include "HalvornTools/debug/Performance/ShowFPS.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/DefaultControls.h"

namespace HalvornTools::DebugTools {

namespace {

namespace EUI = Engine::UI;
using Engine::GameObject;
using Engine::Vector2;

EUI::InputField* Input(const std::string& name, Engine::Transform* parent, const std::string& placeholder)
{
    return EUI::DefaultControls::CreateInputField(name, parent, placeholder, Vector2(150, 36));
}

// The three controls go back through the reference parameters, since the caller sets the view's
// fields. Whatever the arguments held before is overwritten.
template <class TSwitch>
TSwitch* PickSwitch(const std::string& name, Engine::Transform* parent, EUI::Text*& status, EUI::Dropdown*& selector,
                    EUI::Toggle*& on)
{
    GameObject* row = PageLayout::Row(name, parent);
    auto* view = row->AddComponent<TSwitch>();
    status = PageLayout::Label("Status", row->transform(), "", Vector2(230, 36));
    selector = EUI::DefaultControls::CreateDropdown("Selector", row->transform(), {}, Vector2(250, 36));
    on = EUI::DefaultControls::CreateToggle("On", row->transform(), "on", Vector2(110, 36));
    return view;
}

// TSwitch must have enableButton and disableButton members. The word in what is used three times:
// "controllers" gives that title and the buttons "enable controllers" and "disable controllers".
template <class TSwitch>
TSwitch* ButtonsSwitch(const std::string& name, Engine::Transform* parent, const std::string& what)
{
    GameObject* row = PageLayout::Row(name, parent);
    PageLayout::Label("Title", row->transform(), what, Vector2(230, 36));
    auto* view = row->AddComponent<TSwitch>();
    view->enableButton = PageLayout::Button("Enable", row->transform(), "enable " + what);
    view->disableButton = PageLayout::Button("Disable", row->transform(), "disable " + what);
    return view;
}

void BuildPerformancePage(GameObject& root)
{
    PageLayout::Column(root);
    root.AddComponent<PerformanceDebugView>();

    GameObject* fpsRow = PageLayout::Row("FPS", root.transform());
    // The counter is made before the budget block, whose view needs the pointer for its frame
    // rate. Its fpsToggle is not set here, and without a toggle ShowFPS leaves visibility alone.
    auto* fps = fpsRow->AddComponent<ShowFPS>();
    fps->text._text = PageLayout::Label("Text", fpsRow->transform(), "", Vector2(200, 36));

    GameObject* budget = EUI::DefaultControls::CreateUIObject("Budget", root.transform(), Vector2(620, 300));
    PageLayout::Column(budget);
    // This view subscribes to its buttons in Awake and skips a null one, so the three button
    // fields must be set before Awake runs; a button assigned later would have no effect.
    auto* state = budget->AddComponent<PerformanceBudgetDebugView>();
    state->fps = fps;
    state->stateLabel = PageLayout::Label("State", budget->transform(), "", Vector2(600, 160));
    GameObject* inputs = PageLayout::Row("Inputs", budget->transform());
    // The word CPU in this field sets the simulated CPU load instead of an object's count.
    state->objectNameInput = Input("Name", inputs->transform(), "name or CPU");
    state->objectSimulatedCountInput = Input("Count", inputs->transform(), "count");
    state->applyCountButton = PageLayout::Button("ApplyCount", inputs->transform(), "apply count");
    GameObject* more = PageLayout::Row("More", budget->transform());
    state->objectSimulatedDistanceInput = Input("Distance", more->transform(), "distance");
    state->applyDistanceButton = PageLayout::Button("ApplyDistance", more->transform(), "apply distance");
    state->simulateAllButton = PageLayout::Button("SimulateAll", more->transform(), "simulate budget");

    // These three are reused for both selector rows, so each view must take its pointers before
    // the next PickSwitch call replaces them.
    EUI::Text* status = nullptr;
    EUI::Dropdown* selector = nullptr;
    EUI::Toggle* on = nullptr;
    auto* cameras = PickSwitch<DebugCamerasPerformance>("Cameras", root.transform(), status, selector, on);
    cameras->status = status;
    cameras->selector = selector;
    cameras->selectedOn = on;
    auto* canvases = PickSwitch<DebugCanvasPerformance>("Canvases", root.transform(), status, selector, on);
    canvases->status = status;
    canvases->selector = selector;
    canvases->selectedOn = on;
    ButtonsSwitch<DebugControllersPerformance>("Controllers", root.transform(), "controllers");
    ButtonsSwitch<DebugScriptsPerformance>("Scripts", root.transform(), "scripts");

    auto* stats = root.AddComponent<PerformanceStatsView>();
    stats->text._text = PageLayout::Label("Stats", root.transform(), "", Vector2(620, 330));
}

} // namespace

void PerformanceDebugPage::RegisterTemplate()
{
    // The lookup leaves an existing template of this name in place, so repeated calls do not
    // register it again.
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, BuildPerformancePage);
}

} // namespace HalvornTools::DebugTools
