/*
 * Fills a second level display from the level controller and keeps the crown's row laid out.
 * ForceUpdate writes the texts and bars when called; LateUpdate notices that the label's text
 * differs from prevLevel and calls Rebuild, so a text written by ForceUpdate is laid out at the
 * next LateUpdate.
 */
#include "game/meta/Views/CarLevelView.h"

#include "HalvornTools/ECSGame/Player/Level/PlayerLevelController.h"
#include "HalvornTools/interface/Effects/TweenInTime.h"
#include "platform/engine/Format.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutGroup.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace Roadix {

void CarLevelView::ForceUpdate()
{
    auto* c = controller();
    if (!c) return;
    const auto data = c->data();
    const double need = c->GetExpForNextLevel(data.level);
    if (Engine::UI::Text* label = level1.Get())
        label->text = levelFormat1.empty() ? std::to_string(data.level) : Engine::Format(levelFormat1, data.level);
    // 30 of 120 points gives 0.25. A need of zero gives an empty bar instead of a division by
    // zero, though the level-up then still counts as available.
    const float progress = need > 0 ? static_cast<float>(data.exp / need) : 0.0f;
    if (Engine::UI::Slider* slider = exp1.Get()) slider->SetValue(progress);
    if (Engine::UI::Image* fill = expFilledSprite1.Get()) fill->fillAmount = progress;
    const bool available = data.exp >= need;
    if (Engine::GameObject* parent = levelupParent1.Get()) parent->SetActive(available);
    if (HalvornTools::UI::TweenInTime* effect = levelupEffect1.Get()) effect->SetEnabled(available);
}

void CarLevelView::Rebuild()
{
    // Counted even when there is no crown or row to lay out.
    ++rebuilds_;
    Engine::GameObject* crown = crownIcon.Get();
    Engine::Transform* row = crown ? crown->transform()->parent() : nullptr;
    if (auto* rect = row ? Engine::UI::RectTransform::Of(row->gameObject()) : nullptr)
        Engine::UI::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

void CarLevelView::LateUpdate()
{
    if (Engine::GameObject* crown = crownIcon.Get(); crown && !crown->activeSelf()) crown->SetActive(true);
    Engine::UI::Text* label = level1.Get();
    if (label && label->text != prevLevel) {
        // Remembered before the rebuild, so one change of text causes one rebuild. prevLevel
        // starts empty, so the first text that is not empty counts as a change.
        prevLevel = label->text;
        Rebuild();
    }
}

} // namespace Roadix
