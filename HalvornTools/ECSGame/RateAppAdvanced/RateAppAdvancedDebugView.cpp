/*
 * Builds a one-row debug page for the rate prompt and keeps its text current. BuildPage creates
 * the label and button and stores them in the component's references, AwakePlaying connects the
 * button to the controller, and UpdatePlaying rewrites the label from the saved record. The
 * controller is looked up again at each click and update instead of being kept, so the page can
 * exist before a controller does.
 */
#include "HalvornTools/ECSGame/RateAppAdvanced/RateAppAdvancedDebugView.h"

#include "HalvornTools/ECSGame/RateAppAdvanced/RateAppAdvancedController.h"
#include "HalvornTools/Utils/UtilsNumbers.h"
#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Text.h"

namespace HalvornTools::RateApp {

namespace {

namespace Layout = DebugTools::PageLayout;
using Engine::Vector2;

void BuildPage(Engine::GameObject& root)
{
    // One row inside the shared "ECS" tab.
    Engine::UI::RectTransform::Of(&root)->SetSizeDelta(Vector2(640, 60));
    Layout::Column(root);
    auto* page = root.AddComponent<RateAppAdvancedDebugView>();
    Engine::GameObject* row = Layout::Row("Row", root.transform());
    page->label = Layout::Label("Label", row->transform(), "", Vector2(400, 34));
    page->timeoutButton = Layout::Button("Timeout", row->transform(), "No delay", Vector2(180, 40));
}

} // namespace

void RateAppAdvancedDebugView::AwakePlaying()
{
    ECSModuleDebugPanel::AwakePlaying();
    if (Engine::UI::Button* button = timeoutButton.Get())
        timeout_ = button->onClick.Subscribe([] {
            if (RateAppAdvancedController* controller = RateAppAdvancedController::instance())
                controller->DebugRemoveDelay();
        });
}

void RateAppAdvancedDebugView::UpdatePlaying()
{
    ECSModuleDebugPanel::UpdatePlaying();
    Engine::UI::Text* text = label.Get();
    // The record is read only when a controller exists; otherwise the label keeps its last text.
    if (text == nullptr || RateAppAdvancedController::instance() == nullptr) return;
    const RateAppAdvanced record = RateAppAdvancedController::data();
    text->text = "tries=" + std::to_string(record.remainingAttempts) +
                 ", time=" + Utils::ToShownTime(record.remainingTime);
}

void RateAppAdvancedDebugView::RegisterTemplate()
{
    // A second call finds the name and leaves the first registration in place.
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, BuildPage);
}

} // namespace HalvornTools::RateApp
