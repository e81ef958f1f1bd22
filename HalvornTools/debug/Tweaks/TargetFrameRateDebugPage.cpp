/*
 * Builds the frame-rate page as a template: a column with two number rows and one row of three
 * dropdowns. The builder only creates controls and hands them to the views. Texts and options
 * start empty because the views fill them in when they wake.
 */
#include "HalvornTools/debug/Tweaks/TargetFrameRateDebugPage.h"

#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"
#include "HalvornTools/debug/Tweaks/DebugSleepsView.h"
#include "HalvornTools/debug/Tweaks/ResolutionsDropdown.h"
#include "HalvornTools/debug/Tweaks/ResolutonView.h"
#include "HalvornTools/debug/Tweaks/TargetFrameRateDebugView.h"
#include "HalvornTools/debug/Tweaks/TargetFrameRateView.h"
#include "HalvornTools/debug/Tweaks/VSyncView.h"
#include "platform/engine/Template.h"
#include "platform/engine/ui/DefaultControls.h"

namespace HalvornTools::DebugTools {

namespace {

namespace EUI = Engine::UI;
using Engine::GameObject;
using Engine::Vector2;

// TView must offer the public curr, input and set references of DebugNumberSetterView. The row
// only assigns them; the base view's Awake subscribes to the button and writes the label.
template <class TView>
void NumberRow(const std::string& name, Engine::Transform* parent)
{
    GameObject* row = PageLayout::Row(name, parent);
    auto* view = row->AddComponent<TView>();
    view->curr = PageLayout::Label("Current", row->transform(), "", Vector2(260, 36));
    view->input = EUI::DefaultControls::CreateInputField("Input", row->transform(), "", Vector2(150, 36));
    view->set = PageLayout::Button("Set", row->transform(), "set", Vector2(100, 40));
}

void BuildFrameRatePage(GameObject& root)
{
    PageLayout::Column(root);
    root.AddComponent<TargetFrameRateDebugView>();
    NumberRow<TargetFrameRateView>("TargetFrameRate", root.transform());
    NumberRow<DebugSleepsView>("Sleep", root.transform());

    // One row object carries all three picker components, each bound to its own dropdown beneath
    // that row.
    GameObject* pickers = PageLayout::Row("Pickers", root.transform());
    pickers->AddComponent<VSyncView>()->view =
        EUI::DefaultControls::CreateDropdown("VSync", pickers->transform(), {}, Vector2(180, 36));
    pickers->AddComponent<ResolutonView>()->dropdown =
        EUI::DefaultControls::CreateDropdown("Resolution", pickers->transform(), {}, Vector2(210, 36));
    pickers->AddComponent<ResolutionsDropdown>()->dropdown =
        EUI::DefaultControls::CreateDropdown("Modes", pickers->transform(), {}, Vector2(210, 36));
}

} // namespace

void TargetFrameRateDebugPage::RegisterTemplate()
{
    // The lookup keeps a template already registered under this name, so repeated calls do
    // nothing.
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, BuildFrameRatePage);
}

} // namespace HalvornTools::DebugTools
