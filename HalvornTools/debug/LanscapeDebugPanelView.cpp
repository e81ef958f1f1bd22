/*
 * Fits the portrait panel onto a landscape screen by swapping its width and height around a
 * quarter turn. Init prepares the masks of a page's content, while OnEnable turns the panel
 * itself, at most once per component.
 */
#include "HalvornTools/debug/LanscapeDebugPanelView.h"

#include "HalvornTools/interface/SafeRect.h"
#include "HalvornTools/interface/ScreenSettings.h"
#include "HalvornTools/interface/UIUtils.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/sdl/Screen.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectMask.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/ScrollRect.h"

namespace HalvornTools::DebugTools {

void LanscapeDebugPanelView::Init(Engine::Transform* transform)
{
    if (!transform || !transform->IsAlive()) return;
    // A scroll view keeps its mask: it clips to its screen-aligned bounds, which a quarter turn
    // keeps exact, and without it a long page would be drawn over the tab strip.
    for (Engine::UI::RectMask* mask : transform->gameObject()->GetComponentsInChildren<Engine::UI::RectMask>(true))
        if (!mask->gameObject()->GetComponent<Engine::UI::ScrollRect>()) mask->SetEnabled(false);
}

void LanscapeDebugPanelView::OnEnable()
{
    // A square screen counts as landscape. On a portrait screen the flag stays false, so a later
    // enable checks again.
    if (rotated || Engine::Screen::width() < Engine::Screen::height()) return;
    rotated = true;
    if (auto* safe = safeRect.Get()) safe->SetEnabled(false);

    float w = static_cast<float>(Engine::Screen::width());
    float h = static_cast<float>(Engine::Screen::height());
    // Offsets are in canvas units, so the root canvas size replaces the pixel size when there is a
    // canvas.
    if (Engine::UI::Canvas* canvas = HalvornTools::UI::UIUtils::GetRootCanvas(transform())) {
        const Engine::Vector2 size = canvas->rectTransform()->size();
        w = size.x;
        h = size.y;
    }
    const float n = static_cast<float>(HalvornTools::UI::ScreenSettings::notchHeight());

    Engine::UI::RectTransform* rect = Engine::UI::RectTransform::Of(this);
    rect->transform()->SetLocalRotation(Engine::Quaternion::Euler(Engine::Vector3(0, 0, 90)));
    rect->SetPivot(Engine::Vector2(0.5f, 0.5f));
    rect->SetAnchors(Engine::Vector2(0.5f, 0.5f), Engine::Vector2(0.5f, 0.5f));
    // With w = 1920, h = 1080 and n = 100 the offsets are (590, 910) and (-490, -910): a 1080 by
    // 1820 rect centred at x = 50. Turned, it spans x from -860 to 960, which leaves 100 units
    // free at the left edge.
    rect->SetOffsetMax(Engine::Vector2(h / 2 + n / 2, (w - n) / 2));
    rect->SetOffsetMin(Engine::Vector2(-h / 2 + n / 2, -(w - n) / 2));
    rect->transform()->SetLocalScale(Engine::Vector3(1, 1, 1));
}

} // namespace HalvornTools::DebugTools
