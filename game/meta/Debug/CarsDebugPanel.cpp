/*
 * Builds the frame-rate page as a named template and applies the toggle's changes to the engine.
 * BuildPage makes the toggle and hands it to the component, which subscribes to it in
 * AwakePlaying.
 */
#include "game/meta/Debug/CarsDebugPanel.h"

#include "HalvornTools/interface/DebugPages/DebugPageLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/DefaultControls.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Toggle.h"

namespace Roadix {

namespace {

using Engine::Vector2;

void BuildPage(Engine::GameObject& root)
{
    Engine::UI::RectTransform::Of(&root)->SetSizeDelta(Vector2(640, 60));
    HalvornTools::DebugTools::PageLayout::Column(root);
    auto* page = root.AddComponent<CarsDebugPanel>();
    Engine::GameObject* row = HalvornTools::DebugTools::PageLayout::Row("Row", root.transform());
    Engine::UI::Toggle* toggle =
        Engine::UI::DefaultControls::CreateToggle("Is60FPS", row->transform(), "60 FPS", Vector2(200, 36));
    // Set without notifying, so building the page does not itself change the frame rate.
    toggle->SetIsOnWithoutNotify(true);
    // AwakePlaying subscribes only when this reference is filled; without it the toggle would
    // change nothing.
    page->is60FPStoggle = Engine::Ref<Engine::UI::Toggle>(toggle);
}

} // namespace

void CarsDebugPanel::AwakePlaying()
{
    DebugPanelItemView::AwakePlaying();
    // The subscription is kept in a member, so it lasts as long as the page and not just for this
    // call.
    if (Engine::UI::Toggle* toggle = is60FPStoggle.Get())
        toggled_ = toggle->onValueChanged.Subscribe([](bool is60fps) { SetTargetFPS(is60fps); });
}

void CarsDebugPanel::SetTargetFPS(bool is60fps) { Engine::Time::SetTargetFrameRate(is60fps ? 60 : 30); }

void CarsDebugPanel::RegisterTemplate()
{
    if (!Engine::Templates::Find(kTemplateName)) Engine::Templates::Register(kTemplateName, BuildPage);
}

} // namespace Roadix
